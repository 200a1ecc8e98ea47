#ifndef JPEGFIXTURE_H
#define JPEGFIXTURE_H

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QVector>

#include <vector>

// JPEG files made and taken apart with libjpeg directly, independently of the program's code: a
// photo encoded with a chosen chroma sampling and coding, and the DCT coefficients of a file.
class JpegFixture {
public:
    struct Coding {
        int quality = 90;
        // The luma's sampling factors; the chroma's are 1 x 1. 0 x 0 encodes greyscale.
        int lumaWidth = 2;
        int lumaHeight = 2;
        bool progressive = false;
        bool optimized = false;
        int restartRows = 0;
        // Padding before the scan's marker, as some cameras write it: readers skip it with a
        // warning.
        bool strayBytes = false;
        // Written as comment segments after the header.
        QVector<QByteArray> comments;
    };
    // A photo-like picture: gradients under fine noise, the same for the same size.
    static QImage texture(int width, int height);
    static QByteArray encode(const QImage &image, const Coding &coding);

    struct Component {
        int samplingWidth = 0;
        int samplingHeight = 0;
        int blocksAcross = 0;
        int blocksDown = 0;
        QVector<quint16> quantisation;
        // Every block's 64 coefficients, row by row of blocks.
        std::vector<short> coefficients;

        const short *block(int column, int row) const
        {
            return coefficients.data() + (size_t(row) * blocksAcross + column) * 64;
        }
    };
    struct Coefficients {
        int width = 0;
        int height = 0;
        std::vector<Component> components;
    };
    static Coefficients coefficientsOf(const QByteArray &jpeg);
    // The photo pixels that block (column, row) of component c stands for.
    static QRect footprint(const Coefficients &file, int c, int column, int row);
};

#endif
