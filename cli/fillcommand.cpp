/*
 * Carries out one fill from the command line: the arguments become members, the photo and layers
 * become a FillRequest, runFill() fills it and the result is written. run() wraps runSteps(),
 * where parse() has to come first because the later steps read the paths, boxes and numbers it
 * stores. From then on the steps hand back exit codes, and the next one starts only after Success;
 * a step that fails has already printed its message through fail(). The output folder is probed
 * before anything is decoded, so a wrong path costs no work.
 */
#include "fillcommand.h"

#include "files/imagefileio.h"
#include "files/imageformats.h"
#include "files/photometadata.h"
#include "files/photosource.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "mask/layercolours.h"
#include "mask/maskgrowth.h"
#include "mask/pixelregion.h"
#include "object/objectfinder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <new>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// warn(), showProgress() and the note on metadata that was not kept share this one stream, so
// their text appears in the order it was written.
QTextStream &errorStream()
{
    // Unbuffered, so that the message that memory ran out needs no buffer of its own.
    static QTextStream stream(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return stream;
}

// An option's name as the user types it: "-o", "--mask".
QString dashed(const QString &name)
{
    // Used to name all spellings of an option in one message: for the names "o" and "output"
    // readOption() joins the results to "-o/--output".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The set bytes of an 8-bit layer within r.
qint64 setPixels(const QImage &layer, const QRect &r)
{
    // The rectangle must lie inside the layer, since rows are addressed without a check. QRect's
    // right() and bottom() are the last pixels inside it, hence the <= and the + 1. An empty
    // rectangle has its bottom above its top and counts 0.
    qint64 count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *row = layer.constScanLine(y);
        count += std::count_if(row + r.left(), row + r.right() + 1, [](uchar v) { return v != 0; });
    }
    return count;
}

// "XMP, ICC profile"
QString blockNames(PhotoMetadata::Blocks blocks)
{
    // The order here is the order of the names in the message, whatever order the flags were set
    // in.
    const QPair<PhotoMetadata::Block, const char *> names[] = {
        {PhotoMetadata::Exif, "EXIF"},
        {PhotoMetadata::Xmp, "XMP"},
        {PhotoMetadata::Iptc, "IPTC"},
        {PhotoMetadata::IccProfile, "ICC profile"}};
    QStringList named;
    for (const auto &name : names) {
        if (blocks.testFlag(name.first))
            named << QLatin1String(name.second);
    }
    return named.join(QStringLiteral(", "));
}

// The pixels the fill may change: those of the mask. Null when there is no memory for them.
std::unique_ptr<PixelRegion> maskRegion(const QImage &layer, const QRect &r)
{
    // Rows become runs of set bytes with both ends included, which is why x - 1 is passed. The
    // rectangle must lie inside the layer.
    std::unique_ptr<PixelRegion> region;
    // Only the allocation of the region itself turns into a null result. A std::bad_alloc thrown
    // while runs are added passes through to run(), which ends with the OutOfMemory code.
    try {
        region = std::make_unique<PixelRegion>(layer.width(), layer.height());
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // For the bytes 0 255 255 0 255 in columns 0 to 4 the runs are 1 to 2 and 4 to 4.
        const uchar *row = layer.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            const int start = x;
            // This loop stops on the first zero byte or just past the rectangle. The outer ++x
            // then steps over that byte, which is already known to be unset, so no set pixel is
            // missed.
            while (x <= r.right() && row[x] != 0)
                ++x;
            if (x > start)
                region->addRun(y, start, x - 1);
        }
    }
    return region;
}

} // namespace

// The figures in this text are written out by hand and must follow the code: the ranges are those
// in options(), where the upper limit of --grow is maxMaskGrowth, and the quality of 90 is chosen
// in runSteps().
QString FillCommand::helpText()
{
    return QStringLiteral(
        "Usage: vantify-fill PHOTO --mask MASK [--donor DONOR] [--line X1,Y1,X2,Y2]... -o OUT\n"
        "                    [--grow N] [--method NAME] [--quality N] [--threads N] [--quiet]\n"
        "       vantify-fill PHOTO --box X1,Y1,X2,Y2... [--mask MASK] [--save-mask FILE] ...\n"
        "       vantify-fill --help | --version\n"
        "\n"
        "Removes the marked object from PHOTO by filling the masked pixels with texture taken\n"
        "from the donor area, and writes the result to OUT. PHOTO may be in any format Qt\n"
        "reads: JPEG, PNG and BMP, and with Qt's image plugins TIFF, WebP, HEIC/HEIF, AVIF,\n"
        "JPEG XL and more.\n"
        "\n"
        "An option's value follows it as the next argument or after \"=\" (--mask=MASK). Every\n"
        "option but --line and --box may be given once.\n"
        "\n"
        "  --mask MASK       the pixels to remove, an image of the photo's size: either a mask\n"
        "                    file saved by Vantify (opaque red on transparent black) or a plain\n"
        "                    black-and-white image in which white marks what to remove\n"
        "  --donor DONOR     the area to copy from, an image of the photo's size: opaque green on\n"
        "                    transparent black, or white on black. Masked pixels never count as\n"
        "                    donor. Without it the donor area is computed from the mask: a box\n"
        "                    around every masked region, grown by a third of its larger side\n"
        "  --box X1,Y1,X2,Y2 a box in photo pixels (both corners inside it) drawn around an\n"
        "                    object: the object inside is found, as the window's Object tool\n"
        "                    finds it with Grow Selection at its default of 4 pixels, and\n"
        "                    added to the mask (before --grow). May be given several times;\n"
        "                    with --mask the objects are added to the mask's pixels. Where a box\n"
        "                    holds no object that can be told from its surroundings, its\n"
        "                    inscribed ellipse is taken, and a line on standard error says so\n"
        "  --save-mask FILE  writes the mask that was filled, as the window's Save Mask does: a\n"
        "                    PNG of opaque red on transparent black, which --mask reads back\n"
        "  --line X1,Y1,X2,Y2\n"
        "                    a guide line in photo pixels; may be given several times. Lines\n"
        "                    make the fill continue structures along them into the masked area\n"
        "  -o, --output OUT  the result; the extension chooses the format: .jpg, .jpeg, .png,\n"
        "                    .bmp, .tif, .tiff or .webp (TIFF and WebP when Qt's image\n"
        "                    plugins for them are installed). An existing file is replaced\n"
        "                    only by a complete new one. The photo's EXIF block (thumbnail\n"
        "                    remade, orientation upright), XMP, IPTC and colour profile go\n"
        "                    along as far as the format holds them; what it cannot hold is\n"
        "                    named on standard error\n"
        "  --grow N          grow the mask by N pixels on every side before the fill, 0 to 32\n"
        "                    (default 0), as \"Grow Selection\" in the window does: a halo of the\n"
        "                    object just outside the mask is then filled too\n"
        "  --method NAME     how the hole is made up, as the window's Texture and Structure:\n"
        "                    texture (the default; also called classic) copies one pixel after\n"
        "                    the other from where the surroundings match best, which keeps fine\n"
        "                    texture sharp (grass, sand, foliage, water, skin); structure lets\n"
        "                    whole patches vote over several scales, which carries edges, lines\n"
        "                    and wires across the hole (buildings, horizons, fences, railings)\n"
        "  --quality N       the compression quality of JPEG and WebP, 0 to 100; PNG, BMP\n"
        "                    and TIFF are lossless and take none. Without it a JPEG photo\n"
        "                    saved as JPEG keeps its own quality: every 8 x 8 block away from\n"
        "                    the mask stays exactly as it was (unless the photo had to be\n"
        "                    turned upright); otherwise 90\n"
        "  --threads N       fill on N threads, 1 to 256 (default: one per processor core).\n"
        "                    The result is the same for every N; a smaller N leaves cores to\n"
        "                    other fills run side by side\n"
        "  --quiet           no progress bar (it is shown on standard error when that is a\n"
        "                    terminal) and no line on success (\"Filled 12,345 pixels in\n"
        "                    2.1 s \u2192 OUT\" on standard output)\n"
        "  -h, --help        this text\n"
        "  --version         the program's name and version\n"
        "\n"
        "A layer pixel is marked when it is opaque (alpha at least 128) and its red channel\n"
        "(mask) or green channel (donor) is at least 128.\n"
        "\n"
        "Exit codes:\n"
        "  0  the filled photo was written\n"
        "  1  wrong arguments, or a box with less than 5 x 5 of its pixels on the photo\n"
        "  2  the photo cannot be read\n"
        "  3  the mask or the donor image cannot be read\n"
        "  4  the mask or the donor image is not of the photo's size\n"
        "  5  the mask marks no pixel: nothing to do\n"
        "  6  the output or the saved mask cannot be written: the output's extension names no\n"
        "     format, or a folder is missing or not writable (checked before the fill), or\n"
        "     writing failed; an existing file is left as it was\n"
        "  7  the donor area is empty, so there is nothing to copy: everything around the mask\n"
        "     is masked, or the mask's regions are too thin to take texture from around them\n"
        "  8  not enough memory for a photo of this size\n");
}

// The image must hold 32-bit words, because every row is read as QRgb. The result has one byte for
// each pixel, 0 or 255. It is null when there was no memory for it, which readRequest() tells from
// an unreadable file by the size it noted before the call.
QImage FillCommand::layerFromImage(const QImage &image, int channelShift)
{
    QImage layer(image.size(), QImage::Format_Grayscale8);
    if (layer.isNull())
        return layer;
    // Without an alpha channel the top byte of a word carries no meaning, so such pixels count as
    // opaque.
    const bool hasAlpha = image.hasAlphaChannel();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *word = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *value = layer.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // With a shift of 16 the word 0xFF800000 gives a red of 128 and becomes 255.
            // 0xFF7F0000 gives 127 and becomes 0, and so does 0x7FFF0000, whose alpha of 127 is
            // below the limit.
            const bool opaque = !hasAlpha || qAlpha(word[x]) >= 128;
            value[x] = opaque && ((word[x] >> channelShift) & 0xFF) >= 128 ? 255 : 0;
        }
    }
    return layer;
}

// Each entry pairs an option with a function that stores its value in a member. The functions
// refer to this object's members, so the table must not outlive the object. A function that
// returns false has to set parseError first, as parse() passes the failure on without a text of
// its own.
std::vector<FillCommand::Option> FillCommand::options()
{
    const auto text = [](QString &target) {
        return [&target](const QString &value) {
            target = value;
            return true;
        };
    };
    // The value is ignored: readOption() calls a flag's function once with an empty string, just
    // to say that the flag was given.
    const auto flag = [](bool &target) {
        return [&target](const QString &) {
            target = true;
            return true;
        };
    };
    // The name and the limits are copied into the returned function, because they are parameters
    // that end with this call. Only target is held by reference, and it refers to the member
    // itself.
    const auto number = [this](const char *option, int low, int high, int &target) {
        return [=, &target](const QString &value) {
            return parseNumber(QLatin1String(option), value, low, high, target);
        };
    };
    return {
        {{QStringLiteral("h"), QStringLiteral("help")}, QString(), false, flag(help)},
        {{QStringLiteral("version")}, QString(), false, flag(version)},
        {{QStringLiteral("mask")}, QStringLiteral("MASK"), false, text(maskPath)},
        {{QStringLiteral("donor")}, QStringLiteral("DONOR"), false, text(donorPath)},
        {{QStringLiteral("line")},
         QStringLiteral("X1,Y1,X2,Y2"),
         true,
         [this](const QString &value) { return parseLine(value); }},
        {{QStringLiteral("box")},
         QStringLiteral("X1,Y1,X2,Y2"),
         true,
         [this](const QString &value) { return parseBox(value); }},
        {{QStringLiteral("save-mask")}, QStringLiteral("FILE"), false, text(saveMaskPath)},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("OUT"),
         false,
         text(outputPath)},
        {{QStringLiteral("grow")},
         QStringLiteral("N"),
         false,
         number("--grow", 0, maxMaskGrowth, grow)},
        {{QStringLiteral("method")},
         QStringLiteral("NAME"),
         false,
         [this](const QString &value) { return parseMethod(value); }},
        {{QStringLiteral("quality")},
         QStringLiteral("N"),
         false,
         number("--quality", 0, 100, quality)},
        {{QStringLiteral("threads")},
         QStringLiteral("N"),
         false,
         number("--threads", 1, 256, threads)},
        {{QStringLiteral("quiet")}, QString(), false, flag(quiet)},
    };
}

// Returns false with parseError set. All given options are read even beside --help, so a bad
// number there is still reported as an error.
bool FillCommand::parse(const QStringList &arguments)
{
    // Qt's parser takes "--mask FILE" and "--mask=FILE" alike; the table says what each means.
    const std::vector<Option> table = options();
    // parse() is used rather than process(), which would print Qt's own message and end the
    // program with its own exit code.
    QCommandLineParser parser;
    QList<QCommandLineOption> parsed;
    for (const Option &option : table) {
        parsed.append(QCommandLineOption(option.names));
        if (!option.valueName.isEmpty())
            parsed.last().setValueName(option.valueName);
        parser.addOption(parsed.last());
    }
    // Qt takes the first string for the program's name and skips it, so one is put in front.
    // Without it the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("vantify-fill")} + arguments)) {
        parseError = parser.errorText();
        // runSteps() appends " (see --help)" to the message, so a full stop before it has to go.
        if (parseError.endsWith(QLatin1Char('.')))
            parseError.chop(1);
        return false;
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!readOption(table[i], parsed.at(int(i)), parser))
            return false;
    // A photo, a mask and an output are required only for a fill. The check comes after the
    // options because it looks at the paths and boxes they stored.
    return help || version || readPhoto(parser.positionalArguments());
}

bool FillCommand::readOption(const Option &option, const QCommandLineOption &parsed,
                             const QCommandLineParser &parser)
{
    // The parser lists an option once for every time it was given, under the name used.
    int timesGiven = 0;
    // Both spellings count together: "-o a.png --output b.png" gives one for each name, so two in
    // all, and is refused.
    for (const QString &name : option.names)
        timesGiven += parser.optionNames().count(name);
    if (timesGiven == 0)
        return true;
    if (timesGiven > 1 && !option.repeatable) {
        QStringList names;
        for (const QString &name : option.names)
            names.append(dashed(name));
        parseError = QStringLiteral("%1 given more than once").arg(names.join(QLatin1Char('/')));
        return false;
    }
    // A flag has no value to list, so it gets a single empty one; otherwise its function would not
    // be called. A repeatable option yields its values in the order given.
    const QStringList values =
        option.valueName.isEmpty() ? QStringList{QString()} : parser.values(parsed);
    for (const QString &value : values)
        if (!option.read(value))
            return false;
    return true;
}

bool FillCommand::readPhoto(const QStringList &positional)
{
    if (positional.size() > 1) {
        parseError = QStringLiteral("more than one photo given (%1)").arg(positional.at(1));
        return false;
    }
    // value(0) gives an empty string for an empty list, so a missing photo falls into the check
    // below.
    photoPath = positional.value(0);
    if (photoPath.isEmpty() || (maskPath.isEmpty() && boxes.isEmpty()) || outputPath.isEmpty()) {
        parseError = QStringLiteral("a photo, --mask or --box, and -o are needed");
        return false;
    }
    return true;
}

// The array is passed by reference with its length, so the compiler refuses one that does not hold
// four numbers. After a failure it may be partly filled and must not be used: "10,20,x,40" stores
// the first two numbers and stops at the third.
bool FillCommand::parseCorners(const char *option, const QString &text, int (&values)[4])
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i)
        values[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
        parseError =
            QStringLiteral("%1 wants X1,Y1,X2,Y2, not %2").arg(QLatin1String(option), text);
    return ok;
}

bool FillCommand::parseLine(const QString &text)
{
    int values[4];
    if (!parseCorners("--line", text, values))
        return false;
    lines.append(QLine(values[0], values[1], values[2], values[3]));
    return true;
}

bool FillCommand::parseBox(const QString &text)
{
    int values[4];
    if (!parseCorners("--box", text, values))
        return false;
    // Built from two points, a QRect includes both corners. normalized() allows the corners to be
    // given in any order, so the later steps get a top-left and a bottom-right.
    boxes.append(QRect(QPoint(values[0], values[1]), QPoint(values[2], values[3])).normalized());
    return true;
}

bool FillCommand::parseMethod(const QString &name)
{
    if (fillMethodNamed(name, method))
        return true;
    parseError = QStringLiteral("--method wants texture or structure, not %1").arg(name);
    return false;
}

bool FillCommand::parseNumber(const QString &option, const QString &value, int low, int high,
                              int &number)
{
    bool ok = false;
    // The target is overwritten even when the value is refused, with 0 if it is no number. That
    // has no effect on a fill, because a refusal ends the run.
    number = value.toInt(&ok);
    if (ok && number >= low && number <= high)
        return true;
    // The user's text is inserted last, so a "%1" typed in it is not taken for a placeholder. For
    // example, 101 gives "--quality wants 0 to 100, not 101".
    parseError =
        QStringLiteral("%1 wants %2 to %3, not %4").arg(option).arg(low).arg(high).arg(value);
    return false;
}

// Returns the code it was given, so that a step can print its message and leave in one statement.
int FillCommand::fail(int code, const QString &message) const
{
    warn(message);
    return code;
}

int FillCommand::readFailure(int code, const char *what, const QString &path,
                             const QString &reason) const
{
    // A shortage of memory arrives as a reason text like any other failure. Comparing the text
    // gives it its own exit code instead of the one for an unreadable file.
    if (reason == ImageFileIO::outOfMemoryReason())
        return outOfMemory();
    // The three texts are inserted in one pass, so a percent sign in a path is not replaced by the
    // reason.
    return fail(code, QStringLiteral("cannot read %1 %2: %3").arg(QLatin1String(what), path, reason));
}

int FillCommand::outOfMemory() const
{
    return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
}

void FillCommand::warn(const QString &message) const
{
    errorStream() << "vantify-fill: " << message << Qt::endl;
}

// Redraws the bar on its own line. The value last drawn stays in shownPercent, from which fill()
// learns whether there is a bar to finish.
void FillCommand::showProgress(int value)
{
    // The finest level reports about 0 ... 50 in its first pass and 49 ... 99 in its second.
    const int percent = qBound(0, value, 100);
    // Compared for equality and not for growth, since the second pass may start slightly below the
    // end of the first.
    if (percent == shownPercent)
        return;
    shownPercent = percent;
    // The bar is 40 characters wide and rounds down: 50 percent gives 20 marks and 99 percent
    // gives 39, so it is full only at 100. The carriage return makes each drawing cover the one
    // before.
    const int filled = percent * 40 / 100;
    errorStream() << "\rFilling [" << QString(filled, QLatin1Char('#'))
                  << QString(40 - filled, QLatin1Char(' ')) << "] " << percent << '%' << Qt::flush;
}

int FillCommand::run(const QStringList &arguments)
{
    // Whatever else finds no memory or no thread (a decoder's buffers, the metadata, a thread of
    // the read) ends as the fill's own shortage does.
    try {
        return runSteps(arguments);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    } catch (const std::system_error &) {
        return outOfMemory();
    }
}

int FillCommand::runSteps(const QStringList &arguments)
{
    if (!parse(arguments))
        return fail(UsageError, parseError + QStringLiteral(" (see --help)"));
    if (help || version) {
        QTextStream(stdout) << (help ? helpText()
                                     : QStringLiteral("vantify-fill " VANTIFY_VERSION "\n"));
        return Success;
    }
    // From here to the fill, code carries the first failure along and the steps after it are
    // skipped. The source is kept next to the request because it is needed again when the result
    // is written.
    FillRequest request;
    PhotoSource source;
    qint64 milliseconds = 0;
    int code = checkOutput();
    if (code == Success)
        code = readRequest(request, source);
    // The count, the saved mask and the region are all taken from the mask as prepare() left it,
    // so they include the found objects and the growth. The saved mask is written before the fill
    // and stays on disk if the fill then fails.
    const qint64 filledPixels = code == Success ? setPixels(request.mask, request.maskRect) : 0;
    if (code == Success && !saveMaskPath.isEmpty())
        code = saveMask(request.mask);
    const std::unique_ptr<PixelRegion> changed =
        code == Success ? maskRegion(request.mask, request.maskRect) : nullptr;
    if (code == Success)
        code = fill(request, milliseconds);
    if (code != Success)
        return code;
    QString error;
    PhotoMetadata::Blocks notKept;
    // A quality given by the user is passed on as it is. Without one, a JPEG photo keeps the
    // OriginalQuality marker for the writer, while a photo in another format, such as PNG, has no
    // JPEG quality to keep and gets 90.
    const int writtenQuality =
        quality == PhotoSource::OriginalQuality && !source.isJpeg() ? 90 : quality;
    if (!ImageFileIO::write(request.image, outputPath, writtenQuality,
                            PhotoMetadata::fromFile(photoPath), source, changed.get(), &error,
                            &notKept)) {
        if (error == ImageFileIO::outOfMemoryReason())
            return outOfMemory();
        return fail(OutputUnwritable, QStringLiteral("cannot write %1: %2").arg(outputPath, error));
    }
    // Metadata the format cannot hold is only reported: the picture has been written, so the exit
    // code stays Success. The note appears even with --quiet.
    if (notKept)
        errorStream() << QStringLiteral("%1: not kept: %2\n").arg(outputPath, blockNames(notKept))
                      << Qt::flush;
    if (!quiet)
        reportSuccess(filledPixels, milliseconds);
    return Success;
}

void FillCommand::reportSuccess(qint64 filledPixels, qint64 milliseconds) const
{
    // Figures as an English reader expects them, whatever the locale: "123,456", "2.1".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The time is that of runFill() alone, without reading and writing: 2140 milliseconds are
    // shown as 2.1.
    QTextStream(stdout) << QStringLiteral("Filled %1 pixels in %2 s \u2192 %3\n")
                               .arg(english.toString(filledPixels),
                                    english.toString(milliseconds / 1000.0, 'f', 1), outputPath);
}

int FillCommand::checkOutput() const
{
    // Find out before the work whether the result can be written at all.
    if (ImageFileIO::formatFor(outputPath).isEmpty()) {
        // The dot before %2 serves the first extension and the separator brings the dot for the
        // others: "jpg" and "png" become ".jpg, .png".
        return fail(OutputUnwritable,
                    QStringLiteral("cannot write %1: use the extension .%2")
                        .arg(outputPath, ImageFormats::saveExtensions().join(QStringLiteral(", ."))));
    }
    const int code = checkWritable(outputPath);
    // The mask's path is checked only for its folder and not for its extension, since saveMask()
    // writes PNG under any name.
    return code == Success && !saveMaskPath.isEmpty() ? checkWritable(saveMaskPath) : code;
}

int FillCommand::checkWritable(const QString &path) const
{
    // This must be asked first: a folder inside a writable folder would pass the probe below, and
    // the failure would come only after the fill.
    if (QFileInfo(path).isDir())
        return fail(OutputUnwritable, QStringLiteral("cannot write %1: it is a folder").arg(path));
    // The folder's permission bits do not tell (root may write anywhere but in /proc, a
    // read-only mount refuses everyone): a file is made there and removed at once, as the
    // final write will make its temporary file.
    const QString folder = QFileInfo(path).absolutePath();
    // absolutePath() turns a bare file name into the current folder. The X's are replaced by a
    // unique ending, so the probe does not touch an existing file, and its destructor removes it
    // on return.
    QTemporaryFile probe(folder + QStringLiteral("/.vantify-fill-XXXXXX"));
    if (QFileInfo(folder).isDir() && probe.open())
        return Success;
    return fail(OutputUnwritable,
                QStringLiteral("cannot write %1: the folder %2 is missing or not writable")
                    .arg(path, QDir::toNativeSeparators(folder)));
}

int FillCommand::readRequest(FillRequest &request, PhotoSource &source) const
{
    // The photo is decoded on a thread of its own while the layers are decoded here; without a
    // thread to be had, it is decoded here afterwards.
    const auto readPhoto = [&] {
        // This may run on another thread and it fills the caller's source, so neither source nor
        // the photo may be touched before get() below.
        QString photoError;
        QImage image = PhotoSource::open(photoPath, source, &photoError);
        return std::make_pair(image, photoError);
    };
    // Declared after the function it runs, so it is destroyed first. The destructor of a future
    // from std::async waits for the thread, so the references held by the thread stay valid even
    // when an exception leaves this method early.
    std::future<std::pair<QImage, QString>> photoRead;
    try {
        photoRead = std::async(std::launch::async, readPhoto);
    } catch (const std::system_error &) {
        photoRead = std::async(std::launch::deferred, readPhoto);
    }
    // The shift picks the channel that marks a pixel in a QRgb word: 16 for the red of a mask, 8
    // for the green of a donor.
    const struct {
        const QString &path;
        int channelShift;
        const char *what;
    } layerFiles[] = {{maskPath, 16, "mask"}, {donorPath, 8, "donor image"}};
    QImage layers[2];
    QSize layerSizes[2];
    QString layerErrors[2];
    // Failures are only noted here. They are reported after the photo's, so that an unreadable
    // photo gives its own exit code even when a layer is unreadable too.
    for (int i = 0; i < 2; ++i) {
        if (layerFiles[i].path.isEmpty())
            continue;
        const QImage image = ImageFileIO::read(layerFiles[i].path, &layerErrors[i]);
        // The size is kept apart from the layer: an empty size later means that the file could not
        // be read, and a real size with a null layer means that memory ran out in
        // layerFromImage().
        layerSizes[i] = image.size();
        if (!image.isNull())
            layers[i] = layerFromImage(image, layerFiles[i].channelShift);
    }

    // Waits for the thread, or decodes the photo now if no thread could be started. An exception
    // thrown while decoding is raised again here and reaches run().
    auto [photo, error] = photoRead.get();
    if (photo.isNull())
        return readFailure(PhotoUnreadable, "photo", photoPath, error);
    for (int i = 0; i < 2; ++i) {
        if (layerFiles[i].path.isEmpty())
            continue;
        if (layerSizes[i].isEmpty())
            return readFailure(LayerUnreadable, layerFiles[i].what, layerFiles[i].path,
                               layerErrors[i]);
        if (layerSizes[i] != photo.size())
            return fail(SizeMismatch, QStringLiteral("%1 %2 is %3 x %4 pixels, the photo %5 x %6")
                                          .arg(QLatin1String(layerFiles[i].what))
                                          .arg(layerFiles[i].path)
                                          .arg(layerSizes[i].width())
                                          .arg(layerSizes[i].height())
                                          .arg(photo.width())
                                          .arg(photo.height()));
        if (layers[i].isNull())
            return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
    }
    // The boxes need the decoded photo, and they come before prepare() so that the found objects
    // are grown together with the mask's own pixels. Without --mask, layers[0] is still null here.
    const int code = addBoxes(photo, layers[0]);
    if (code != Success)
        return code;
    return prepare(request, std::move(photo), std::move(layers[0]), std::move(layers[1]));
}

int FillCommand::addBoxes(const QImage &photo, QImage &mask) const
{
    if (boxes.isEmpty())
        return Success;
    // No --mask was given, so the objects go into a new layer of the photo's size. A new QImage
    // holds arbitrary bytes, and without the fill with 0 they would count as marked pixels.
    if (mask.isNull()) {
        mask = QImage(photo.size(), QImage::Format_Grayscale8);
        if (mask.isNull())
            return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
        mask.fill(0);
    }
    for (const QRect &box : boxes) {
        const QString corners = QStringLiteral("%1,%2,%3,%4")
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom());
        // The search sees only the photo and the box, not the mask gathered so far, so the result
        // for one box does not depend on the others.
        const FoundObject found = ObjectFinder::find(photo, box, ObjectFinder::defaultGrow);
        if (found.isEmpty())
            return fail(UsageError,
                        QStringLiteral("the box %1 has less than %2 x %2 pixels on the photo")
                            .arg(corners)
                            .arg(ObjectFinder::minimumSide));
        // A fallback is only a warning, and the run goes on with the ellipse.
        if (found.fellBack)
            warn(QStringLiteral("no object found in the box %1: its inscribed ellipse was taken")
                     .arg(corners));
        // The found mask has its own origin, the top-left corner of found.box, so its row 0
        // belongs to the photo's row found.box.top(). The bytes are combined with OR because an
        // object's zeros must not erase pixels that came from --mask or from an earlier box.
        for (int y = 0; y < found.mask.rows; ++y) {
            const uchar *object = found.mask.ptr<uchar>(y);
            uchar *row = mask.scanLine(found.box.top() + y) + found.box.left();
            for (int x = 0; x < found.mask.cols; ++x)
                row[x] |= object[x];
        }
    }
    return Success;
}

int FillCommand::saveMask(const QImage &mask) const
{
    // The one-byte layer is turned back into the coloured form that --mask reads: maskColour for
    // set pixels, and 0, which is transparent black, for the rest.
    QImage layer(mask.size(), QImage::Format_ARGB32);
    if (layer.isNull())
        return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *value = mask.constScanLine(y);
        auto *word = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            word[x] = value[x] ? maskColour : 0;
    }
    // PNG whatever the extension says, as the window saves a mask.
    const QByteArray bytes = ImageFileIO::encode(layer, "png", -1);
    QString error;
    if (bytes.isEmpty() || !ImageFileIO::commit(saveMaskPath, bytes, &error))
        return fail(OutputUnwritable,
                    QStringLiteral("cannot write %1: %2").arg(saveMaskPath, error));
    return Success;
}

// The images are taken by value and moved onward. QImage shares its pixels between copies, so a
// copy left with the caller would make the first write duplicate the whole layer.
int FillCommand::prepare(FillRequest &request, QImage photo, QImage mask, QImage donor) const
{
    try {
        // Growing comes before request.prepare(), so whatever that derives from the mask, such as
        // its rectangle, belongs to the grown one.
        if (grow > 0)
            paintMask(mask, grownMask(mask, mask.rect(), grow));
    } catch (const std::bad_alloc &) {
        return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
    }
    switch (request.prepare(std::move(photo), std::move(mask), std::move(donor), lines)) {
    case FillRequest::Readiness::Ready:
        break;
    case FillRequest::Readiness::EmptyMask:
        return fail(EmptyMask,
                    QStringLiteral("the mask %1 marks no pixel: nothing to do").arg(maskPath));
    case FillRequest::Readiness::EmptyDonor:
        return fail(NoDonor, QStringLiteral("the donor area is empty: nothing to copy from"));
    // Shares the exit code of an empty donor area, as there is nothing to copy in either case.
    // Only the message tells the user which of the two it was.
    case FillRequest::Readiness::ThinMask:
        return fail(NoDonor, QStringLiteral("the donor area is empty: the mask's regions are too "
                                            "thin to take texture from around them"));
    case FillRequest::Readiness::OutOfMemory:
        return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
    }
    return Success;
}

int FillCommand::fill(FillRequest &request, qint64 &milliseconds)
{
    // 0 means that --threads was not given, since the option itself accepts no number below 1.
    if (threads == 0)
        threads = QThread::idealThreadCount();
    // The bar returns to the start of its line again and again, which would only clutter a log
    // file, so it is drawn on a terminal only.
    const bool showBar = !quiet && isatty(STDERR_FILENO);
    // Named as a std::function so that the choice between it and nullptr below has one type. With
    // nullptr runFill() receives an empty function.
    const std::function<void(int)> progress = [this](int value) { showProgress(value); };
    // runFill() expects a flag to watch; here it is constant, so a fill started from the command
    // line runs to its end.
    const std::atomic_bool cancel(false);
    request.threads = threads;
    request.method = method;
    QElapsedTimer timer;
    timer.start();
    const FillOutcome outcome = runFill(request, cancel, showBar ? progress : nullptr);
    milliseconds = timer.elapsed();
    // shownPercent is still negative if no progress was reported, and then there is no bar to
    // complete. Otherwise the bar is brought to 100 and its line is ended, so that the next
    // message, including the one about memory below, starts on a line of its own.
    if (showBar && shownPercent >= 0) {
        showProgress(100);
        errorStream() << Qt::endl;
    }
    if (outcome == FillOutcome::OutOfMemory)
        return fail(OutOfMemory, QStringLiteral("not enough memory for %1").arg(photoPath));
    return Success;
}
