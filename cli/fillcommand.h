#ifndef FILLCOMMAND_H
#define FILLCOMMAND_H

#include "fill/fillrequest.h"

#include <QImage>
#include <QLine>
#include <QString>
#include <QStringList>
#include <QVector>

// The command-line filler: reads a photo, a mask and an optional donor area, fills the masked
// pixels with the program's engine and writes the result.
class FillCommand {
public:
    enum ExitCode {
        Success = 0,
        UsageError = 1,
        PhotoUnreadable = 2,
        LayerUnreadable = 3,
        SizeMismatch = 4,
        EmptyMask = 5,
        OutputUnwritable = 6,
        NoDonor = 7,
        OutOfMemory = 8,
    };

    // Runs the command for the arguments (without the program name) and returns the exit code;
    // errors go to standard error as one line each.
    int run(const QStringList &arguments);

    static QString helpText();

    // Reads a layer image as one byte per pixel: 255 where the pixel is opaque (alpha at least
    // 128) and its channel (red for a mask, green for a donor area) is at least 128, else 0.
    // Both the program's own layer files and black-and-white images with white marked qualify.
    static QImage layerFromImage(const QImage &image, int channelShift);

private:
    bool parse(const QStringList &arguments);
    // Reads the name of a fill method, or sets the parse error.
    bool parseMethod(const QString &name);
    // Reads an option's whole number within low ... high, or sets the parse error.
    bool parseNumber(const QString &option, const QString &value, int low, int high, int &number);
    // The steps of run: each returns Success or the exit code, its message written.
    int checkOutput() const;
    int readRequest(FillRequest &request) const;
    int prepare(FillRequest &request, QImage photo, QImage mask, QImage donor) const;
    int fill(FillRequest &request);
    int fail(int code, const QString &message) const;
    void showProgress(int value);

    QString photoPath;
    QString maskPath;
    QString donorPath;
    QString outputPath;
    QVector<QLine> lines;
    FillMethod method = FillMethod::Classic;
    int quality = 90;
    int threads = 0; // 0 = one per core
    bool quiet = false;
    bool help = false;
    QString parseError;
    int shownPercent = -1;
};

#endif // FILLCOMMAND_H
