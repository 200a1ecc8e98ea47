#include "files/photometadata.h"

#include "files/databufbytes.h"
#include "files/iccchunks.h"
#include "files/regularfile.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <new>

namespace {

// Exiv2 reports damaged metadata on the standard error; a damaged block is not carried over
// and the caller says so. HEIF and AVIF files are read only when asked for (Exiv2 0.27).
void prepareExiv2()
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
#if defined(EXV_ENABLE_BMFF) && !EXIV2_TEST_VERSION(0, 28, 0)
    Exiv2::enableBMFF(true);
#endif
}

const Exiv2::byte *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const Exiv2::byte *>(bytes.constData());
}

// The packet exactly as the file holds it (Exiv2 otherwise hands out its own serialisation).
std::string rawXmp(Exiv2::Image &file)
{
    file.writeXmpFromPacket(true);
    const std::string packet = file.xmpData().xmpPacket();
    return packet.empty() ? file.xmpPacket() : packet;
}

bool xmpParses(const std::string &packet)
{
    try {
        Exiv2::XmpData data;
        return Exiv2::XmpParser::decode(data, packet) == 0;
    } catch (const std::exception &) {
        return false;
    }
}

// A profile's header gives its own size and the signature "acsp".
bool iccHeaderIsValid(const QByteArray &profile)
{
    return profile.size() >= 128 &&
           qFromBigEndian<quint32>(profile.constData()) == quint32(profile.size()) &&
           profile.mid(36, 4) == "acsp";
}

// The whole file that Exiv2 has written into its memory.
QByteArray contents(Exiv2::BasicIo &io)
{
    QByteArray result(int(io.size()), Qt::Uninitialized);
    // Exiv2 0.27 counts the bytes read as long, 0.28 as size_t.
    if (io.open() != 0 || qint64(io.read(reinterpret_cast<Exiv2::byte *>(result.data()),
                                         result.size())) != result.size())
        return {};
    return result;
}

// Formats whose colour profile the program writes itself (see IccChunks).
QByteArray withProfileChunk(const QByteArray &encoded, const QByteArray &format,
                            const QByteArray &profile, QSize size)
{
    if (format == "png")
        return IccChunks::intoPng(encoded, profile);
    if (format == "webp")
        return IccChunks::intoWebp(encoded, profile, size);
    return {};
}

} // namespace

PhotoMetadata PhotoMetadata::fromBytes(const QByteArray &bytes)
{
    prepareExiv2();
    PhotoMetadata metadata;
    if (!metadata.readFrom(bytes)) {
        // Exiv2 reads none of the blocks of a JPEG or WebP file whose profile is damaged: read
        // them without it.
        QByteArray withoutProfile = bytes;
        const QByteArray profile = IccChunks::takeOut(withoutProfile);
        metadata = PhotoMetadata();
        if (profile.isEmpty() || !metadata.readFrom(withoutProfile))
            return {};
        metadata.iccProfile = profile;
    }
    metadata.damaged.setFlag(Xmp, !metadata.xmpPacket.empty() && !xmpParses(metadata.xmpPacket));
    metadata.damaged.setFlag(IccProfile, !metadata.iccProfile.isEmpty() &&
                                             !iccHeaderIsValid(metadata.iccProfile));
    return metadata;
}

bool PhotoMetadata::readFrom(const QByteArray &bytes)
{
    try {
        const auto file = Exiv2::ImageFactory::open(bytesOf(bytes), bytes.size());
        if (!file.get())
            return false;
        file->readMetadata();
        exifBlock = ExifBlock(file->exifData());
        xmpPacket = rawXmp(*file);
        iptcData = file->iptcData();
        iccProfile = iccProfileBytes(*file);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

PhotoMetadata PhotoMetadata::fromFile(const QString &fileName)
{
    QFile file(fileName);
    if (RegularFile::open(file) != RegularFile::Opened::Yes)
        return {};
    // A file too large for the memory left has its blocks go unread, as damaged ones do.
    try {
        return fromBytes(file.readAll());
    } catch (const std::bad_alloc &) {
        return {};
    }
}

PhotoMetadata::Blocks PhotoMetadata::blocks() const
{
    Blocks present;
    present.setFlag(Exif, !exifBlock.isEmpty());
    present.setFlag(Xmp, !xmpPacket.empty());
    present.setFlag(Iptc, !iptcData.empty());
    present.setFlag(IccProfile, !iccProfile.isEmpty());
    return present;
}

PhotoMetadata::Blocks PhotoMetadata::heldBy(const QByteArray &format)
{
    const Blocks all = Exif | Xmp | Iptc | IccProfile;
    if (format == "jpg" || format == "jpeg" || format == "png" || format == "tif" ||
        format == "tiff")
        return all;
    if (format == "webp")
        return Exif | Xmp | IccProfile; // WebP has no place for IPTC
    return {};
}

QByteArray PhotoMetadata::insertInto(const QByteArray &encoded, const QByteArray &format,
                                     const QImage &image, Blocks *notKept) const
{
    prepareExiv2();
    const Blocks present = blocks();
    Blocks wanted = present & heldBy(format) & ~damaged;
    Blocks dropped = present & ~wanted;
    QByteArray base = encoded;
    if (wanted.testFlag(IccProfile)) {
        const QByteArray withProfile = withProfileChunk(encoded, format, iccProfile, image.size());
        if (!withProfile.isEmpty()) {
            base = withProfile;
            wanted &= ~Blocks(IccProfile);
        }
    }
    QByteArray result = base;
    if (wanted) {
        const Exiv2::ExifData exifData =
            wanted.testFlag(Exif) ? exifBlock.describing(image) : Exiv2::ExifData();
        const std::string xmp = wanted.testFlag(Xmp) ? uprightXmp() : std::string();
        result = written(base, wanted, exifData, xmp);
        if (result.isEmpty())
            result = writtenOneByOne(base, wanted, exifData, xmp, dropped);
    }
    if (notKept)
        *notKept = dropped;
    return result;
}

// A block that Exiv2 cannot write into this file takes none of the others with it: they go in
// one after the other, and those that fail are added to `dropped`.
QByteArray PhotoMetadata::writtenOneByOne(const QByteArray &file, Blocks blocks,
                                          const Exiv2::ExifData &exifData, const std::string &xmp,
                                          Blocks &dropped) const
{
    QByteArray result = file;
    Blocks kept;
    for (const Block block : {Exif, Xmp, Iptc, IccProfile}) {
        if (!blocks.testFlag(block))
            continue;
        const QByteArray attempt = written(file, kept | block, exifData, xmp);
        if (attempt.isEmpty()) {
            dropped |= block;
        } else {
            kept |= block;
            result = attempt;
        }
    }
    return result;
}

// An empty result when Exiv2 fails.
QByteArray PhotoMetadata::written(const QByteArray &file, Blocks blocks,
                                  const Exiv2::ExifData &exifData, const std::string &xmp) const
{
    try {
        const auto image = Exiv2::ImageFactory::open(bytesOf(file), file.size());
        if (!image.get())
            return {};
        // What the file holds already (a colour profile written by IccChunks) is written anew.
        image->readMetadata();
        if (blocks.testFlag(Exif))
            image->setExifData(exifData);
        if (blocks.testFlag(Xmp)) {
            // Written as it is: a JPEG or PNG takes the image's packet, a TIFF the XMP data's.
            image->xmpPacket() = xmp;
            image->xmpData().setPacket(xmp);
            image->writeXmpFromPacket(true);
        }
        if (blocks.testFlag(Iptc))
            image->setIptcData(iptcData);
        if (blocks.testFlag(IccProfile))
            setIccProfileBytes(*image, iccProfile);
        image->writeMetadata();
        return contents(image->io());
    } catch (const std::exception &) {
        return {};
    }
}

// The packet as it was, unless it names an orientation other than upright: the photo is saved
// upright, and an XMP orientation left standing would turn it a second time.
std::string PhotoMetadata::uprightXmp() const
{
    try {
        Exiv2::XmpData data;
        if (Exiv2::XmpParser::decode(data, xmpPacket) != 0)
            return xmpPacket;
        const auto it = data.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
        if (it == data.end() || it->toString() == "1")
            return xmpPacket;
        it->setValue("1");
        std::string packet;
        return Exiv2::XmpParser::encode(packet, data) == 0 ? packet : xmpPacket;
    } catch (const std::exception &) {
        return xmpPacket;
    }
}
