#ifndef FILLREQUEST_H
#define FILLREQUEST_H

#include <QImage>
#include <QLine>
#include <QRect>
#include <QVector>

class TeamOccupancy;

// How a fill makes up the hole: Classic synthesizes one pixel after the other from the donor
// pixel whose surroundings match best, which keeps texture sharp; Structure lets whole patches
// vote over several scales, which carries edges and lines across the hole.
enum class FillMethod { Classic, Structure };

// The methods by the names that the command line and the settings give them: "classic" and
// "structure"; fillMethodNamed also takes "texture", the classic method's name in the window. It
// is false, and method as it was, for any other name.
QString fillMethodName(FillMethod method);
bool fillMethodNamed(const QString &name, FillMethod &method);

// Everything one fill reads, made ready before it starts, and the photo it writes: runFill leaves
// the filled photo in image. The layers are 32-bit words (the window's document) or 8-bit bytes
// (a quarter of the memory); a layer pixel is set when it is not zero, and a set donor pixel wins
// over a set mask pixel. The guidance is a 32-bit picture or its guide luminance, one byte per
// pixel.
class FillRequest {
public:
    // EmptyDonor: the donor area holds no pixel outside the mask. ThinMask: the default donor
    // found no region to grow it around, as the mask's regions are too thin (every pixel lies on
    // the outermost rows or columns of the mask's bounds, which count as background).
    enum class Readiness { Ready, EmptyMask, EmptyDonor, ThinMask, OutOfMemory };

    // Prepares the fill of a photo from its mask, a donor layer (a null image for the default
    // donor) and the guide lines, with the functions the window's document uses for a mask that
    // "Load Mask" brought and a donor painted by hand:
    // - maskRect is the mask's bounds as the document's scan gives them (tight; stray words of a
    //   32-bit mask are cleared);
    // - without a donor layer, the default donor is computed from the mask within maskRect, and
    //   donorRect is its bounds;
    // - with one, donorRect is the bounds of its pixels as painted, then the mask is cut out of it;
    // - the guidance is painted from the lines over donorRect and kept as guide luminance.
    // Anything but Ready leaves the request unfit for a fill.
    Readiness prepare(QImage photo, QImage mask, QImage donor, const QVector<QLine> &lines);
    // Paints the guidance from the lines over donorRect, as guide luminance, for a request whose
    // image, layers and bounds are set; false when there is no memory for it.
    bool paintGuidance(const QVector<QLine> &lines);

    QImage image;
    QImage mask;
    QImage donor;
    QImage guidance;
    QRect maskRect;
    QRect donorRect;
    // Any guide line makes the guide luminance weigh heavily in the comparisons.
    bool hasGuideLines = false;
    // The fill logs its duration through Qt's debug output.
    bool debug = false;
    // How the hole is made up.
    FillMethod method = FillMethod::Classic;
    // The threads the fill runs on, the calling one among them; the pixels are the same for any
    // number.
    int threads = 1;
    // When set, the structure method's team records in it how many of the threads were busy
    // (the benchmark's serial share).
    TeamOccupancy *occupancy = nullptr;

private:
    Readiness prepareLayers(const QVector<QLine> &lines);
};

#endif // FILLREQUEST_H
