#ifndef FILLCOMMAND_H
#define FILLCOMMAND_H

#include "files/photosource.h"
#include "fill/fillrequest.h"

#include <QImage>
#include <QLine>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

class QCommandLineOption;
class QCommandLineParser;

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
    // One option of the command line: its names and value, whether it may be given more than
    // once, and what a value (empty for an option without one) sets; read is false, with
    // parseError set, when the value is wrong.
    struct Option {
        QStringList names;
        QString valueName;
        bool repeatable;
        std::function<bool(const QString &value)> read;
    };
    std::vector<Option> options();

    bool parse(const QStringList &arguments);
    // Reads the values of one option as the parser found them, or sets the parse error.
    bool readOption(const Option &option, const QCommandLineOption &parsed,
                    const QCommandLineParser &parser);
    // Takes the photo from the arguments that are no option and checks that nothing needed is
    // missing, or sets the parse error.
    bool readPhoto(const QStringList &positional);
    bool parseLine(const QString &text);
    bool parseBox(const QString &text);
    // Reads the four whole numbers X1,Y1,X2,Y2 of a line or a box, or sets the parse error.
    bool parseCorners(const char *option, const QString &text, int (&values)[4]);
    // Reads the name of a fill method, or sets the parse error.
    bool parseMethod(const QString &name);
    // Reads an option's whole number within low ... high, or sets the parse error.
    bool parseNumber(const QString &option, const QString &value, int low, int high, int &number);
    // The work of run, which may throw std::bad_alloc or std::system_error.
    int runSteps(const QStringList &arguments);
    // The steps of run: each returns Success or the exit code, its message written.
    int checkOutput() const;
    // Whether a file can be written at path: no folder is there, and its folder takes files.
    int checkWritable(const QString &path) const;
    // Also keeps what the save takes over from the photo's file.
    int readRequest(FillRequest &request, PhotoSource &source) const;
    int prepare(FillRequest &request, QImage photo, QImage mask, QImage donor) const;
    // Adds the object found in every --box to the mask, which is null without --mask.
    int addBoxes(const QImage &photo, QImage &mask) const;
    // Writes the mask of the fill as the window saves one: opaque red on transparent black.
    int saveMask(const QImage &mask) const;
    int fill(FillRequest &request, qint64 &milliseconds);
    int fail(int code, const QString &message) const;
    // The failure to read a file (its reason as ImageFileIO gives it): the exit code for a
    // shortage of memory, or else code.
    int readFailure(int code, const char *what, const QString &path, const QString &reason) const;
    int outOfMemory() const;
    // Writes a line to standard error.
    void warn(const QString &message) const;
    void showProgress(int value);
    // The line that a successful run prints unless --quiet.
    void reportSuccess(qint64 filledPixels, qint64 milliseconds) const;

    QString photoPath;
    QString maskPath;
    QString donorPath;
    QString outputPath;
    QVector<QLine> lines;
    QVector<QRect> boxes;
    QString saveMaskPath;
    FillMethod method = FillMethod::Classic;
    // Pixels the mask grows by before the fill.
    int grow = 0;
    // The photo's own for a JPEG, else 90, unless --quality is given.
    int quality = PhotoSource::OriginalQuality;
    int threads = 0; // 0 = one per core
    bool quiet = false;
    bool help = false;
    bool version = false;
    QString parseError;
    int shownPercent = -1;
};

#endif // FILLCOMMAND_H
