// vantify-fill, run as a process on real files.
#include "addressspacecap.h"
#include "threadstarvation.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "object/objectfinder.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// An exit code of -1 stands for a process that never finished or that crashed. The tests compare
// with codes from 0 to 8, so such a run fails its test without any special check.
struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// The process is a local object: both output streams pile up in its buffers until they are read
// here after the end, and leaving the function with the filler still running makes QProcess kill
// it.
Run runFiller(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VANTIFY_FILL_PATH), arguments);
    // The wait is in milliseconds, so one minute. It also returns false when the program could not
    // be started at all, for example because the path compiled in is wrong; both cases give the
    // same result.
    if (!process.waitForFinished(60000))
        return {-1, QString(), QStringLiteral("did not finish")};
    // QProcess::exitCode() means something only after a normal exit, so a crash is mapped to -1
    // first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Left half blue-ish, right half red-ish, with some texture.
QImage photo()
{
    // The halves differ in channels that a test can check without knowing the fill. On the left
    // red is 20 and blue is 200 to 239; on the right red is 200 to 249 and blue is 20. At x = 10,
    // y = 7 blue is 200 + 70 % 40 = 230. The pattern depends on x and y alone, so a second call
    // gives an equal image to compare with.
    QImage image(160, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, x < 80 ? qRgb(20, 40, 200 + (x * y) % 40) : qRgb(200 + (x + y) % 50, 30, 20));
    return image;
}

// Draws a mask layer without antialiasing, so that every pixel is exactly one of the two colours.
// Pixels at a distance equal to the radius belong to the disc: a radius of 12 around (120, 50)
// covers columns 108 to 132 and rows 38 to 62, wholly in the right half of photo().
QImage disc(const QSize &size, QPoint centre, int radius, QRgb set, QRgb unset)
{
    QImage layer(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and the loop writes only those in the disc; the
    // rest get their value here.
    layer.fill(unset);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x - centre.x()) * (x - centre.x()) + (y - centre.y()) * (y - centre.y()) <=
                radius * radius)
                layer.setPixel(x, y, set);
    return layer;
}

// The fill prepared from the program's own 32-bit mask, with an unseeded rand().
QImage libraryFill(const QImage &image, const QImage &mask, const QVector<QLine> &lines,
                   FillMethod method)
{
    FillRequest request;
    // The C standard makes rand() without a seed behave as after srand(1). The filler starts
    // afresh for each run, while this process may have filled before, so the sequence is set back
    // on every call; otherwise the expected pixels would depend on which tests ran earlier.
    std::srand(1);
    // The null third argument is a donor that is not given. A request that is not ready yields a
    // null image, which equals no image read from a real output file, so the caller's comparison
    // fails.
    if (request.prepare(image, mask, QImage(), lines) != FillRequest::Readiness::Ready)
        return QImage();
    // prepare() is not told the method, so it has to be set on the request between preparing and
    // running.
    request.method = method;
    // The flag is constant and false, so the fill is never cancelled and runs to its end.
    const std::atomic_bool cancel(false);
    runFill(request, cancel);
    return request.image;
}

// A file that cannot be opened reads as empty, so a comparison with "precious" fails for a missing
// output just as it does for an overwritten one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls initTestCase() first and then the other slots in the order of their declaration,
// running a test once for each row of the function with the same name and _data. The tests share
// one temporary folder, so a file left by one row is there for the next: a test either removes or
// rewrites its files, or counts on them being there.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void help();
    void usageErrors_data();
    void usageErrors();
    void failures_data();
    void failures();
    void emptyDonorSaysWhy_data();
    void emptyDonorSaysWhy();
    void version();
    void forms_data();
    void forms();
    void specialFiles_data();
    void specialFiles();
    void sameAsLibrary_data();
    void sameAsLibrary();
    void boxesAddUp_data();
    void boxesAddUp();
    void badBoxesAndMaskFiles_data();
    void badBoxesAndMaskFiles();
    void copiesOnlyFromDonor();
    void keepsAlphaOutsideTheHole_data();
    void keepsAlphaOutsideTheHole();
    void outOfMemory_data();
    void outOfMemory();
    void noThreadToBeHad();
    void readsPhotosOfQtsPlugins_data();
    void readsPhotosOfQtsPlugins();

private:
    // Deleted with everything in it when the test object goes, so tests need not clean up after
    // themselves.
    QTemporaryDir dir;
    QString photoPath;
    // Written once in initTestCase() and only read afterwards. A test that needs another mask
    // saves it under a name of its own, since changing this file would change the tests that
    // follow.
    QString maskPath;
};

void TestCli::initTestCase()
{
    // If a check fails in initTestCase(), Qt Test runs none of the tests, which would otherwise
    // all fail for want of their input files.
    QVERIFY(dir.isValid());
    photoPath = dir.filePath(QStringLiteral("photo.png"));
    maskPath = dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(photo().save(photoPath));
    // Opaque red on fully transparent, so a test that loads this file can tell the hole from the
    // rest by whether the pixel is 0.
    QVERIFY(disc(QSize(160, 100), QPoint(120, 50), 12, 0xFFFF0000u, 0).save(maskPath));
    // A folder with the name of an image, for the tests that give a folder where a file is
    // expected. The .png suffix keeps the name from being turned down for its format.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
}

void TestCli::help()
{
    const Run run = runFiller({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // Each text is looked for by itself and named when it is missing. The entry with a line break
    // and five spaces also fixes how the help text is wrapped and indented there, so rewrapping
    // that paragraph means changing it here too.
    for (const char *word :
         {"--mask", "--donor", "--line", "-o", "--quality", "--threads", "--quiet", ".jpg", ".png",
          ".bmp", "Exit codes", "white", "--method", "texture", "classic", "structure", "--grow",
          "everything around the mask\n     is masked", "too thin to take texture"})
        QVERIFY2(run.output.contains(QLatin1String(word)), word);
}

void TestCli::version()
{
    const Run run = runFiller({QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    // The version has exactly two numbers: "1.4" matches, while "1.4.2" does not, since the
    // newline must follow the second number.
    QVERIFY2(QRegularExpression(QStringLiteral("^vantify-fill \\d+\\.\\d+\n$"))
                 .match(run.output)
                 .hasMatch(),
             qPrintable(run.output));
}

// Both forms of an option's value, in any order, fill the same; success says what was done in
// one line unless --quiet.
void TestCli::forms_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quiet");
    // Only a path so far: the rows are built before the first run of forms(), which then writes
    // the mask under this name. The two names must stay the same in both functions.
    const QString mask = dir.filePath(QStringLiteral("block.png"));
    const QString out = dir.filePath(QStringLiteral("forms.png"));
    QTest::newRow("values apart") << QStringList{photoPath, QStringLiteral("--mask"), mask,
                                                 QStringLiteral("-o"), out}
                                  << false;
    // This row names the classic method and the others name none, yet all are compared with
    // FillMethod::Classic, so the row also fixes which method is the default.
    QTest::newRow("values after =, options first")
        << QStringList{QStringLiteral("--mask=") + mask, QStringLiteral("--output=") + out,
                       QStringLiteral("--threads=2"), QStringLiteral("--method=classic"), photoPath}
        << false;
    QTest::newRow("quiet") << QStringList{photoPath, QStringLiteral("--quiet"),
                                          QStringLiteral("--mask=") + mask, QStringLiteral("-o"),
                                          out}
                           << true;
}

void TestCli::forms()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, quiet);

    // 40 x 30 pixels: the count is written with its thousands separated.
    QImage mask(160, 100, QImage::Format_ARGB32);
    mask.fill(0u);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before it is saved. The rectangle covers columns 100 to 139 and rows 35 to 64.
    QPainter(&mask).fillRect(QRect(100, 35, 40, 30), QColor(255, 0, 0));
    QVERIFY(mask.save(dir.filePath(QStringLiteral("block.png"))));
    const QString out = dir.filePath(QStringLiteral("forms.png"));
    // The rows write to the same file. Without the removal, a run that wrote nothing could pass on
    // the result of the row before.
    QFile::remove(out);

    const Run run = runFiller(arguments);
    QCOMPARE(run.exitCode, 0);
    // A successful run says nothing on standard error, with or without --quiet.
    QCOMPARE(run.errors, QString());
    if (quiet) {
        QCOMPARE(run.output, QString());
    } else {
        // The time varies, so only its shape is matched, with one decimal. The path is escaped
        // because a dot or another special character in it would be read as part of the pattern.
        const QRegularExpression line(
            QStringLiteral("^Filled 1,200 pixels in \\d+\\.\\d s \u2192 ") +
            QRegularExpression::escape(out) + QStringLiteral("\n$"));
        QVERIFY2(line.match(run.output).hasMatch(), qPrintable(run.output));
    }
    // QImage compares images of different formats as unequal, and the format a PNG is loaded in
    // depends on the file, so the output is brought to the format of the expected image first.
    QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32),
             libraryFill(photo(), mask, {}, FillMethod::Classic));
}

void TestCli::usageErrors_data()
{
    // The files named in these rows are not created by the tests. Exit code 1, where an unreadable
    // photo gives 2, shows that the arguments are judged before a file is opened.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no mask") << QStringList{QStringLiteral("p.jpg"), QStringLiteral("-o"),
                                            QStringLiteral("o.jpg")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")};
    QTest::newRow("bad line") << QStringList{QStringLiteral("p.jpg"), QStringLiteral("--line"),
                                             QStringLiteral("1,2,3")};
    QTest::newRow("bad box") << QStringList{QStringLiteral("p.jpg"), QStringLiteral("--box"),
                                            QStringLiteral("1,2,3,x")};
    // Complete but for the repeated option: --box takes the place of --mask here, as it does in
    // boxesAddUp().
    QTest::newRow("save-mask twice")
        << QStringList{QStringLiteral("p.jpg"), QStringLiteral("--box=1,2,30,40"),
                       QStringLiteral("--save-mask=a.png"), QStringLiteral("--save-mask=b.png"),
                       QStringLiteral("-o"), QStringLiteral("o.jpg")};
    QTest::newRow("bad quality") << QStringList{QStringLiteral("--quality"), QStringLiteral("101")};
    QTest::newRow("value missing") << QStringList{QStringLiteral("p.jpg"), QStringLiteral("-o")};
    QTest::newRow("no threads") << QStringList{QStringLiteral("--threads"), QStringLiteral("0")};
    QTest::newRow("threads not a number")
        << QStringList{QStringLiteral("--threads"), QStringLiteral("all")};
    QTest::newRow("unknown method")
        << QStringList{QStringLiteral("--method"), QStringLiteral("blur")};
    // The value is checked in both forms, apart and after the equals sign.
    QTest::newRow("unknown method after =") << QStringList{QStringLiteral("--method=blur")};
    QTest::newRow("value for a switch") << QStringList{QStringLiteral("--quiet=yes")};
    QTest::newRow("growth beyond the largest")
        << QStringList{QStringLiteral("--grow"), QStringLiteral("33")};
    QTest::newRow("negative growth") << QStringList{QStringLiteral("--grow=-1")};
    // An option given twice is refused, whichever of its forms and names the user mixed.
    const QStringList complete{QStringLiteral("p.jpg"), QStringLiteral("--mask"),
                               QStringLiteral("m.png"), QStringLiteral("-o"),
                               QStringLiteral("o.jpg")};
    // This and the following rows add to a command line that has all it needs, so what is added is
    // the only reason to refuse it.
    QTest::newRow("mask twice") << complete + QStringList{QStringLiteral("--mask=n.png")};
    QTest::newRow("output by both names")
        << complete + QStringList{QStringLiteral("--output"), QStringLiteral("p.jpg")};
    QTest::newRow("switch twice") << complete + QStringList{QStringLiteral("--quiet"),
                                                            QStringLiteral("--quiet")};
    // Repeating the same value is refused as well, though the two do not contradict each other.
    QTest::newRow("same number twice")
        << complete + QStringList{QStringLiteral("--threads=2"), QStringLiteral("--threads=2")};
    QTest::newRow("two photos") << complete + QStringList{QStringLiteral("q.jpg")};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run run = runFiller(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.startsWith(QStringLiteral("vantify-fill: ")));
    // One newline means that the error is a single line, without the help text after it.
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
}

void TestCli::failures_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QImage>("mask");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    // The same disc that initTestCase() saves, so the rows with this mask fail for the photo or
    // the output, not for the mask.
    const QImage good = disc(QSize(160, 100), QPoint(120, 50), 12, 0xFFFF0000u, 0);
    QImage empty(160, 100, QImage::Format_ARGB32);
    empty.fill(0u);
    QImage everything(160, 100, QImage::Format_RGB32);
    everything.fill(0xFFFFFFFFu);
    QTest::newRow("unreadable photo") << "missing.jpg" << good << "out.png" << 2;
    // A null image stands for no file: failures() saves nothing for it, so the mask's path leads
    // nowhere.
    QTest::newRow("unreadable mask") << "photo.png" << QImage() << "out.png" << 3;
    // Half the photo's width and height, so the mask can be read and only its size is wrong.
    QTest::newRow("mask of another size") << "photo.png" << good.scaled(80, 50) << "out.png" << 4;
    QTest::newRow("empty mask") << "photo.png" << empty << "out.png" << 5;
    // Qt reads GIF but does not write it, so the suffix alone rules the output out.
    QTest::newRow("unknown output format") << "photo.png" << good << "out.gif" << 6;
    // The parent folder does not exist, so failures() cannot put a file there either and only the
    // exit code and the message are checked.
    QTest::newRow("missing output folder") << "photo.png" << good << "no/such/out.png" << 6;
    // Found before the photo is even read: a folder that refuses new files, even to root.
    QTest::newRow("output folder refuses files") << "missing.jpg" << good << "/proc/out.png" << 6;
    QTest::newRow("output is a folder") << "photo.png" << good << "folder.png" << 6;
    QTest::newRow("everything masked, no donor") << "photo.png" << everything << "out.png" << 7;
}

void TestCli::failures()
{
    QFETCH(QString, photo);
    QFETCH(QImage, mask);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    const QString layerPath = dir.filePath(QStringLiteral("failing-mask.png"));
    // The rows share this name. A mask left by the row before would make the unreadable mask
    // readable.
    QFile::remove(layerPath);
    if (!mask.isNull())
        QVERIFY(mask.save(layerPath));
    // QDir::filePath() hands an absolute path back unchanged, which the row with /proc/out.png
    // needs; QTemporaryDir::filePath() accepts relative names only.
    const QString outputPath = QDir(dir.path()).filePath(output);
    QFile existing(outputPath);
    const bool isFolder = QFileInfo(outputPath).isDir();
    // Puts a file in the output's place, to see later that the failed run left it alone. Opening
    // fails where the folder is missing or refuses files, and those rows go on without it.
    if (!isFolder && existing.open(QIODevice::WriteOnly)) {
        existing.write("precious");
        existing.close();
    }

    const Run run = runFiller({dir.filePath(photo), QStringLiteral("--mask"), layerPath,
                               QStringLiteral("-o"), outputPath});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.errors.startsWith(QStringLiteral("vantify-fill: ")));
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    // Neither may a folder be replaced by a file, nor may a folder appear where there was none.
    QCOMPARE(QFileInfo(outputPath).isDir(), isFolder);
    if (!isFolder && existing.exists()) {
        QCOMPARE(readAll(outputPath), QByteArray("precious"));
        QVERIFY(existing.remove());
    }
}

void TestCli::specialFiles_data()
{
    QTest::addColumn<QString>("option"); // the input it takes the place of
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("what");
    // The last column is the word the message uses for the input. Mask and donor share exit code
    // 3, so only this word tells them apart.
    QTest::newRow("photo is a named pipe") << "photo" << "pipe" << 2 << "photo";
    QTest::newRow("mask is a named pipe") << "--mask" << "pipe" << 3 << "mask";
    QTest::newRow("donor is a named pipe") << "--donor" << "pipe" << 3 << "donor image";
    QTest::newRow("photo is a folder") << "photo" << "folder" << 2 << "photo";
    QTest::newRow("mask is an endless device") << "--mask" << "/dev/zero" << 3 << "mask";
}

// A pipe nobody writes into would keep the filler waiting for ever; it is refused at once, as
// are a folder and a device.
void TestCli::specialFiles()
{
    QFETCH(QString, option);
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, what);
    // Kept as it is for /dev/zero, which is already a full path; the two other names are replaced
    // by paths in the temporary folder.
    QString path = file;
    if (file == "pipe") {
        path = dir.filePath(QStringLiteral("pipe.png"));
        // Several rows use the pipe and mkfifo() fails on a name that exists, so it is made only
        // once.
        QVERIFY(QFile::exists(path) || mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (file == "folder") {
        path = dir.filePath(QStringLiteral("folder.png"));
        // mkpath() also succeeds when the folder is already there, as it is after initTestCase().
        QVERIFY(QDir().mkpath(path));
    }
    // The replacements below go by position: the photo is at index 0 and the mask's path at index
    // 2. A donor has no place in the list and is added at the end.
    QStringList arguments{photoPath, QStringLiteral("--mask"), maskPath, QStringLiteral("-o"),
                          dir.filePath(QStringLiteral("special.png"))};
    if (option == "photo")
        arguments[0] = path;
    else if (option == "--mask")
        arguments[2] = path;
    else
        arguments << option << path;

    const Run run = runFiller(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Passing both values to one arg() call puts them in together, so a percent sign in the path
    // is not taken for another placeholder. A filler that waited on the pipe would fail above with
    // -1 after a minute.
    QCOMPARE(run.errors, QStringLiteral("vantify-fill: cannot read %1 %2: not a regular file\n")
                             .arg(what, path));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("special.png"))));
}

// Exit 7 names its cause: a mask whose regions lie on the outermost rows and columns of its
// bounds (a dot, a line one or two pixels wide) has no region to take a donor area around.
void TestCli::emptyDonorSaysWhy_data()
{
    // The rectangle is painted as the whole mask, so its size is also that of the mask's bounds.
    // Two pixels wide at x = 60 means columns 60 and 61, the first and the last of the bounds,
    // with none between them.
    QTest::addColumn<QRect>("masked");
    QTest::addColumn<QString>("cause");
    const QString thin = QStringLiteral("the mask's regions are too thin to take texture from "
                                        "around them");
    QTest::newRow("one pixel") << QRect(50, 40, 1, 1) << thin;
    QTest::newRow("line one pixel high") << QRect(20, 40, 100, 1) << thin;
    QTest::newRow("line two pixels wide") << QRect(60, 10, 2, 80) << thin;
    QTest::newRow("everything masked") << QRect(0, 0, 160, 100)
                                       << QStringLiteral("nothing to copy from");
}

void TestCli::emptyDonorSaysWhy()
{
    QFETCH(QRect, masked);
    QFETCH(QString, cause);
    QImage mask(160, 100, QImage::Format_ARGB32);
    mask.fill(0u);
    QPainter(&mask).fillRect(masked, QColor(255, 0, 0));
    const QString path = dir.filePath(QStringLiteral("thin-mask.png"));
    QVERIFY(mask.save(path));

    const Run run = runFiller({photoPath, QStringLiteral("--mask"), path, QStringLiteral("-o"),
                               dir.filePath(QStringLiteral("thin.png"))});
    // Both causes share this exit code, so only the message can tell them apart.
    QCOMPARE(run.exitCode, 7);
    QCOMPARE(run.errors,
             QStringLiteral("vantify-fill: the donor area is empty: ") + cause + QLatin1Char('\n'));
}

void TestCli::sameAsLibrary_data()
{
    QTest::addColumn<bool>("blackAndWhite");
    QTest::addColumn<QVector<QLine>>("lines");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("program's own mask, all cores") << false << QVector<QLine>() << QStringList();
    QTest::newRow("black-and-white mask, one thread")
        << true << QVector<QLine>()
        << QStringList{QStringLiteral("--threads"), QStringLiteral("1")};
    // The disc spans columns 108 to 132 and rows 38 to 62. Both lines cross it and reach past its
    // edge on either side: one level through its centre, the other from top to bottom with a
    // slight slant.
    QTest::newRow("guide lines, three threads")
        << false << QVector<QLine>{{100, 50, 140, 50}, {120, 10, 118, 90}}
        << QStringList{QStringLiteral("--threads"), QStringLiteral("3")};
    // sameAsLibrary() expects FillMethod::Classic unless the options contain "structure", so
    // "texture" must give the classic pixels. A growth of 0 must match the library call, which is
    // given no growth.
    QTest::newRow("texture method by the window's name")
        << false << QVector<QLine>()
        << QStringList{QStringLiteral("--method"), QStringLiteral("texture"),
                       QStringLiteral("--grow"), QStringLiteral("0")};
    QTest::newRow("structure method, guide lines, two threads")
        << false << QVector<QLine>{{100, 50, 140, 50}}
        << QStringList{QStringLiteral("--method"), QStringLiteral("structure"),
                       QStringLiteral("--threads"), QStringLiteral("2")};
}

void TestCli::sameAsLibrary()
{
    QFETCH(bool, blackAndWhite);
    QFETCH(QVector<QLine>, lines);
    QFETCH(QStringList, options);

    // The expected fill is prepared from this red mask in every row, even when the file holds the
    // black-and-white one. Both forms must therefore mark the same pixels.
    const QImage mask = disc(QSize(160, 100), QPoint(120, 50), 12, 0xFFFF0000u, 0);
    const QString path = dir.filePath(QStringLiteral("library-mask.png"));
    // White marks the hole and black the rest, stored with one bit per pixel, so this also covers
    // reading a mask that has no alpha channel.
    if (blackAndWhite)
        QVERIFY(disc(mask.size(), QPoint(120, 50), 12, 0xFFFFFFFFu, 0xFF000000u)
                    .convertToFormat(QImage::Format_Mono)
                    .save(path));
    else
        QVERIFY(mask.save(path));

    QStringList arguments{photoPath,
                          QStringLiteral("--mask"),
                          path,
                          QStringLiteral("-o"),
                          dir.filePath(QStringLiteral("same.png")),
                          QStringLiteral("--quiet")};
    arguments << options;
    for (const QLine &line : lines)
        arguments << QStringLiteral("--line")
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(line.x1())
                         .arg(line.y1())
                         .arg(line.x2())
                         .arg(line.y2());
    const Run run = runFiller(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));

    const QImage filled =
        QImage(dir.filePath(QStringLiteral("same.png"))).convertToFormat(QImage::Format_RGB32);
    // The number of threads plays no part here: the rows ask for one, two or three and must still
    // match the fill made in this process.
    const FillMethod method =
        options.contains(QStringLiteral("structure")) ? FillMethod::Structure : FillMethod::Classic;
    const QImage expected = libraryFill(photo(), mask, lines, method);
    // Makes sure the fill changed something; otherwise a filler that merely copied the photo would
    // pass.
    QVERIFY(expected != photo());
    QCOMPARE(filled, expected);
}

void TestCli::boxesAddUp_data()
{
    QTest::addColumn<bool>("plain"); // the photo of one colour, else the two halves with discs
    QTest::addColumn<QVector<QRect>>("boxes");
    QTest::addColumn<bool>("withMask");

    // Around the larger disc that boxesAddUp() draws, which spans columns 55 to 105 and rows 25 to
    // 75. The box runs from (45, 15) to (115, 85), ten pixels further on each side.
    const QRect first(45, 15, 71, 71);
    const QRect second(113, 3, 44, 44);
    QTest::newRow("one box") << false << QVector<QRect>{first} << false;
    QTest::newRow("two boxes") << false << QVector<QRect>{first, second} << false;
    QTest::newRow("a box and the mask") << false << QVector<QRect>{first} << true;
    // Goes from (113, -17) to (186, 46), past the top and the right edge of the 160 x 100 photo,
    // so the option is also given a negative number.
    QTest::newRow("a box beyond the photo's edge")
        << false << QVector<QRect>{second.adjusted(0, -20, 30, 0)} << false;
    QTest::newRow("one colour: the ellipse") << true << QVector<QRect>{first} << false;
}

// The saved mask holds the object the library finds in every box, and the mask file's pixels;
// the fill changes those pixels; a box that takes its ellipse says so on standard error.
void TestCli::boxesAddUp()
{
    QFETCH(bool, plain);
    QFETCH(QVector<QRect>, boxes);
    QFETCH(bool, withMask);

    QImage image = photo();
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 200, 40));
    painter.drawEllipse(QPoint(80, 50), 25, 25);
    painter.drawEllipse(QPoint(135, 25), 15, 15);
    // The painter must let go of the image before it is filled anew or saved.
    painter.end();
    // Wipes out the discs as well. With a single colour there is no object to find, which makes
    // the finder fall back to the ellipse.
    if (plain)
        image.fill(qRgb(40, 90, 160));
    const QString imagePath = dir.filePath(QStringLiteral("boxed.png"));
    const QString savedPath = dir.filePath(QStringLiteral("saved-mask.png"));
    const QString outputPath = dir.filePath(QStringLiteral("boxed-out.png"));
    QVERIFY(image.save(imagePath));
    QStringList arguments{imagePath, QStringLiteral("-o"), outputPath,
                          QStringLiteral("--save-mask"), savedPath, QStringLiteral("--quiet")};
    // Without the mask file the start is a blank layer. It is blank because both colours are 0;
    // the radius of -1 does not matter, as its square would still take in the corner.
    QImage expected = withMask ? disc(image.size(), QPoint(120, 50), 12, 0xFFFF0000u, 0)
                               : disc(image.size(), QPoint(), -1, 0, 0);
    if (withMask)
        arguments << QStringLiteral("--mask") << maskPath;
    bool fellBack = false;
    for (const QRect &box : boxes) {
        // The option takes the corner pixels themselves, and QRect::right() is left + width - 1,
        // so the first box is written as 45,15,115,85.
        arguments << QStringLiteral("--box")
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(box.left())
                         .arg(box.top())
                         .arg(box.right())
                         .arg(box.bottom());
        // The filler gets no --grow, so the library is called with the default growth on the same
        // pixels.
        const FoundObject found = ObjectFinder::find(image, box, ObjectFinder::defaultGrow);
        fellBack |= found.fellBack;
        // Each run is one stretch of a row, with x2 included. Setting pixels joins the regions, so
        // one that is in two boxes or also in the mask file counts once.
        found.region(image.size()).forEachRun([&expected](int y, int x1, int x2) {
            for (int x = x1; x <= x2; ++x)
                expected.setPixel(x, y, 0xFFFF0000u);
        });
    }
    // Checks the test's own premise: the finder falls back on the plain photo and nowhere else.
    QCOMPARE(fellBack, plain);

    const Run run = runFiller(arguments);
    QCOMPARE(run.exitCode, 0);
    // The plain row has one box, so one message is expected there and none elsewhere. It has to
    // appear although --quiet is given.
    QCOMPARE(run.errors.count(QStringLiteral("inscribed ellipse")), int(plain));
    QCOMPARE(QImage(savedPath).convertToFormat(QImage::Format_ARGB32), expected);
    const QImage filled = QImage(outputPath).convertToFormat(QImage::Format_RGB32);
    // Counts both sides in one pass: a pixel that is not 0 in the expected mask lies inside the
    // hole.
    int changedOutside = 0;
    int changedInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool changed = filled.pixel(x, y) != image.pixel(x, y);
            (expected.pixel(x, y) ? changedInside : changedOutside) += changed;
        }
    QCOMPARE(changedOutside, 0);
    // In a photo of one colour the copied pixels equal those they replace, so no change can be
    // asked for there.
    if (!plain)
        QVERIFY(changedInside > 0);
}

void TestCli::badBoxesAndMaskFiles_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("savedMask");
    QTest::addColumn<int>("exitCode");

    // Both corners count, so columns 10 to 13 make four pixels; the height of 51 is no reason to
    // refuse the box.
    QTest::newRow("four pixels wide") << "10,10,13,60" << "saved.png" << 1;
    QTest::newRow("beyond the photo") << "170,10,200,40" << "saved.png" << 1;
    // The photo's last column is 159, which leaves 156 to 159 of this box. The width is thus
    // judged after cutting the box to the photo.
    QTest::newRow("four pixels on the photo") << "156,10,200,40" << "saved.png" << 1;
    // The box is good in this row and the next, so the failure comes from the place of the saved
    // mask alone, with the exit code of an output that cannot be written.
    QTest::newRow("mask into a missing folder") << "50,10,110,90" << "no/such/saved.png" << 6;
    QTest::newRow("mask into a folder") << "50,10,110,90" << "folder.png" << 6;
}

// Nothing is written and an existing output is left alone.
void TestCli::badBoxesAndMaskFiles()
{
    QFETCH(QString, box);
    QFETCH(QString, savedMask);
    QFETCH(int, exitCode);

    const QString outputPath = dir.filePath(QStringLiteral("kept.png"));
    QFile existing(outputPath);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("precious");
    existing.close();
    const QString savedPath = QDir(dir.path()).filePath(savedMask);
    const bool folder = QFileInfo(savedPath).isDir();

    const Run run = runFiller({photoPath, QStringLiteral("--box"), box, QStringLiteral("--save-mask"),
                               savedPath, QStringLiteral("-o"), outputPath});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.errors.startsWith(QStringLiteral("vantify-fill: ")));
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QCOMPARE(readAll(outputPath), QByteArray("precious"));
    QCOMPARE(QFileInfo(savedPath).isDir(), folder);
    // No other test may leave a file named saved.png in the shared folder, or this check would
    // fail; boxesAddUp() uses another name.
    QVERIFY(folder || !QFile::exists(savedPath));
}

void TestCli::copiesOnlyFromDonor()
{
    // The mask lies in the red half; the donor, white on black, only in the blue half.
    const QString donorPath = dir.filePath(QStringLiteral("donor.png"));
    // Covers columns 10 to 59 and rows 20 to 79, well away from the border between the halves at x
    // = 80.
    QImage donor(160, 100, QImage::Format_RGB32);
    donor.fill(0xFF000000u);
    for (int y = 20; y < 80; ++y)
        for (int x = 10; x < 60; ++x)
            donor.setPixel(x, y, 0xFFFFFFFFu);
    QVERIFY(donor.save(donorPath));
    // BMP loses nothing, so the pixels outside the mask can be compared exactly; the test also
    // covers writing this format.
    const QString output = dir.filePath(QStringLiteral("blue.bmp"));

    const Run run = runFiller({photoPath, QStringLiteral("--mask"), maskPath,
                               QStringLiteral("--donor"), donorPath, QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    const QImage filled = QImage(output);
    const QImage mask(maskPath);
    const QImage original = photo();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 160; ++x) {
            // Red of exactly 20 with blue of at least 200 occurs only in the left half of photo().
            // A pixel taken from around the hole would have a red of 200 or more.
            if (mask.pixel(x, y) != 0)
                QVERIFY(qBlue(filled.pixel(x, y)) >= 200 && qRed(filled.pixel(x, y)) == 20);
            else
                QCOMPARE(filled.pixel(x, y), original.pixel(x, y));
        }
    }
}

void TestCli::keepsAlphaOutsideTheHole_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("classic") << "classic";
    QTest::newRow("structure") << "structure";
}

// A photo with an alpha channel keeps it outside the hole; the hole becomes opaque.
void TestCli::keepsAlphaOutsideTheHole()
{
    QFETCH(QString, method);
    QImage translucent = photo().convertToFormat(QImage::Format_ARGB32);
    // Alpha runs from 60 to 249 and so is never 255: a hole pixel that kept its old alpha cannot
    // pass for an opaque one. At x = 10, y = 20 it is 60 + 130 % 190 = 190. The shift binds
    // tighter than the OR, so alpha lands in the top byte over the kept colour.
    for (int y = 0; y < translucent.height(); ++y)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, (translucent.pixel(x, y) & 0xFFFFFFu) |
                                           uint(60 + (3 * x + 5 * y) % 190) << 24);
    const QString input = dir.filePath(QStringLiteral("translucent.png"));
    const QString output = dir.filePath(QStringLiteral("translucent-") + method + ".png");
    QVERIFY(translucent.save(input));

    const Run run = runFiller({input, QStringLiteral("--mask"), maskPath, QStringLiteral("-o"),
                               output, QStringLiteral("--method"), method});
    QCOMPARE(run.exitCode, 0);
    const QImage filled = QImage(output).convertToFormat(QImage::Format_ARGB32);
    const QImage mask(maskPath);
    // The loops run over the size of the output and read the input at the same places, so the
    // sizes must agree first.
    QCOMPARE(filled.size(), translucent.size());
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            if (mask.pixel(x, y) != 0)
                QCOMPARE(qAlpha(filled.pixel(x, y)), 255);
            else
                QCOMPARE(filled.pixel(x, y), translucent.pixel(x, y));
        }
    }
}

void TestCli::outOfMemory_data()
{
    // outOfMemory() makes the file itself and goes by this name to choose between the grey and the
    // coloured photo.
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("megabytes"); // the cap of the address space
    // Read and prepared within the cap, but its fill needs more than a gigabyte on top.
    QTest::newRow("fill of a 48-megapixel photo") << "large.jpg" << 1200;
    // The grey photo and its grey mask are turned into 32-bit pixels after decoding: the cap
    // comes in the decoding, the conversions or the fill.
    for (const int megabytes : {300, 400, 700, 1000, 1600})
        QTest::addRow("grey 64-megapixel photo, %d MB", megabytes) << "grey.png" << megabytes;
}

// Whichever step finds no memory, the filler says so with its own exit code, at once, and
// leaves the output alone.
void TestCli::outOfMemory()
{
    QFETCH(QString, photo);
    QFETCH(int, megabytes);
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    const QString largePath = dir.filePath(photo);
    const QString largeMaskPath = dir.filePath(photo + QStringLiteral("-mask.png"));
    const QString output = dir.filePath(QStringLiteral("large-out.png"));
    // Encoding images of this size is slow, so the pair is made by the first row that needs it and
    // used again by the rows with other caps.
    if (!QFile::exists(largePath)) {
        const bool grey = photo == "grey.png";
        // The grey photo takes 64 MiB with one byte per pixel and 256 MiB once it has four. The
        // coloured one takes 192 million bytes from the start.
        const QSize size = grey ? QSize(8192, 8192) : QSize(8000, 6000);
        QImage large(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        // For an image of 8 bits per pixel fill() uses the lowest byte only, so the same value
        // gives mid-grey, 0x80, in both formats.
        large.fill(0xFF808080u);
        QVERIFY(large.save(largePath, grey ? "PNG" : "JPEG", 80));
        QImage mask(size, grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32);
        mask.fill(0u);
        // A small hole of 300 x 200 pixels: white on black in the grey mask, red on transparent in
        // the other.
        QPainter(&mask).fillRect(QRect(3000, 2000, 300, 200), grey ? Qt::white : Qt::red);
        QVERIFY(mask.save(largeMaskPath));
    }
    QFile existing(output);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("precious");
    existing.close();

    // Declared outside the block so that the process outlives the cap, which is needed only while
    // the filler is started. This is also why runFiller(), which starts and waits in one go, is
    // not used.
    QProcess process;
    {
        const AddressSpaceCap cap = AddressSpaceCap::atMost(qint64(megabytes) << 20);
        // Without an active cap the filler would simply succeed, and the failure below would point
        // to the wrong cause.
        QVERIFY(cap.isActive());
        process.start(QStringLiteral(VANTIFY_FILL_PATH),
                      {largePath, QStringLiteral("--mask"), largeMaskPath, QStringLiteral("-o"),
                       output, QStringLiteral("--quiet")});
        // Keeps the block, and with it the cap, in place until the filler is running; start()
        // alone may return earlier.
        QVERIFY(process.waitForStarted());
    }
    QVERIFY(process.waitForFinished(60000));
    // Running out of memory must end in an orderly exit; an abort after an uncaught exception
    // would show up here as a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             QStringLiteral("vantify-fill: not enough memory for %1\n").arg(largePath));
    QCOMPARE(process.exitCode(), 8);
    QCOMPARE(readAll(output), QByteArray("precious"));
}

void TestCli::readsPhotosOfQtsPlugins_data()
{
    // Serves both as the name Qt knows the format by and as the suffix of the file.
    QTest::addColumn<QByteArray>("format");
    for (const char *format : {"tif", "webp", "heic", "avif", "jxl"})
        QTest::newRow(format) << QByteArray(format);
}

// Photos in the formats of Qt's image plugins are filled like any other: every pixel outside
// the mask is the photo's as Qt decodes it.
void TestCli::readsPhotosOfQtsPlugins()
{
    QFETCH(QByteArray, format);
    // Writing is needed to make the input, reading to decode it again for the comparison. Some
    // plugins offer only one of the two.
    if (!QImageWriter::supportedImageFormats().contains(format) ||
        !QImageReader::supportedImageFormats().contains(format))
        QSKIP("Qt has no plugin for this format here (its image plugins are not installed)");
    const QString input = dir.filePath(QStringLiteral("plugin.") + format);
    const QString output = dir.filePath(QStringLiteral("plugin-filled.png"));
    QVERIFY(QImageWriter(input, format).write(photo()));
    const Run run = runFiller({input, "--mask", maskPath, "-o", output, "--quiet"});
    QCOMPARE(run.exitCode, 0);
    // The reference is the file as decoded and not photo(), since a lossy format changes the
    // pixels when the input is written.
    const QImage decoded = QImage(input).convertToFormat(QImage::Format_RGB32);
    const QImage filled = QImage(output).convertToFormat(QImage::Format_RGB32);
    // Comes before the loops, which read both images at the same places.
    QCOMPARE(filled.size(), decoded.size());
    const QImage mask = QImage(maskPath).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < filled.height(); ++y)
        for (int x = 0; x < filled.width(); ++x)
            if (mask.pixel(x, y) == 0 && filled.pixel(x, y) != decoded.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 changed").arg(x).arg(y)));
}

// With no thread to be had, the photo is read, filled and written on the one thread there is,
// to the same pixels.
void TestCli::noThreadToBeHad()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    // Large enough for Qt to convert its pixels on several threads.
    QImage grey(800, 600, QImage::Format_Grayscale8);
    // With one byte per pixel, x indexes the row directly. The remainder keeps the sum within a
    // byte: at x = 100, y = 50 it is 700 + 150 + 9 = 859, which gives 91.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = uchar((x * 7 + y * 3 + (x * y) % 23) % 256);
    const QString greyPath = dir.filePath(QStringLiteral("grey-photo.png"));
    QVERIFY(grey.save(greyPath));
    // Made to the size of this photo, since the shared mask of 160 x 100 would be refused with
    // exit code 4.
    const QImage mask = disc(grey.size(), QPoint(400, 300), 30, 0xFFFF0000u, 0);
    const QString greyMaskPath = dir.filePath(QStringLiteral("grey-mask.png"));
    QVERIFY(mask.save(greyMaskPath));
    const QString output = dir.filePath(QStringLiteral("threadless.png"));

    QProcess process;
    {
        // As in outOfMemory(), the guard lives only while the filler is started, and
        // waitForStarted() keeps the block open until then.
        const ThreadStarvation starvation(qint64(1) << 30);
        QVERIFY(starvation.isActive());
        process.start(QStringLiteral(VANTIFY_FILL_PATH),
                      {greyPath, QStringLiteral("--mask"), greyMaskPath, QStringLiteral("-o"),
                       output, QStringLiteral("--quiet")});
        QVERIFY(process.waitForStarted());
    }
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Doing without threads is not worth a message: the run must look like any other success.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    // Runs after the block has ended, so the expected pixels are made without the starvation
    // guard. The photo is converted here because the filler's result is compared as 32-bit pixels.
    const QImage expected = libraryFill(grey.convertToFormat(QImage::Format_RGB32), mask,
                                        QVector<QLine>(), FillMethod::Classic);
    QCOMPARE(QImage(output).convertToFormat(QImage::Format_RGB32), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed; painting on a QImage works
// without one. The include after it brings in the code moc generates, which a Q_OBJECT class
// defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
