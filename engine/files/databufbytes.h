#ifndef DATABUFBYTES_H
#define DATABUFBYTES_H

#include <QByteArray>

#include <exiv2/exiv2.hpp>

// Exiv2 0.28 keeps the bytes of its buffers, and an image's colour profile, behind accessors
// that 0.27 does not have yet; these give both versions one face.

// A copy of the bytes an Exiv2 buffer holds; empty for an empty buffer.
inline QByteArray dataBufBytes(const Exiv2::DataBuf &buffer)
{
#if EXIV2_TEST_VERSION(0, 28, 0)
    return QByteArray(reinterpret_cast<const char *>(buffer.c_data()), int(buffer.size()));
#else
    return QByteArray(reinterpret_cast<const char *>(buffer.pData_), int(buffer.size_));
#endif
}

// The colour profile that readMetadata found in the image; empty when it has none.
inline QByteArray iccProfileBytes(Exiv2::Image &image)
{
#if EXIV2_TEST_VERSION(0, 28, 0)
    return dataBufBytes(image.iccProfile());
#else
    return dataBufBytes(*image.iccProfile());
#endif
}

// Gives the image a colour profile for its next writeMetadata, taken as it is.
inline void setIccProfileBytes(Exiv2::Image &image, const QByteArray &profile)
{
    Exiv2::DataBuf buffer(reinterpret_cast<const Exiv2::byte *>(profile.constData()),
                          profile.size());
#if EXIV2_TEST_VERSION(0, 28, 0)
    image.setIccProfile(std::move(buffer), false);
#else
    image.setIccProfile(buffer, false);
#endif
}

#endif
