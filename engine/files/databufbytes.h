#ifndef DATABUFBYTES_H
#define DATABUFBYTES_H

#include <QByteArray>

#include <exiv2/exiv2.hpp>

// A copy of the bytes an Exiv2 buffer holds; empty for an empty buffer. Exiv2 0.28 keeps the
// buffer's bytes behind accessors that 0.27 does not have yet.
inline QByteArray dataBufBytes(const Exiv2::DataBuf &buffer)
{
#if EXIV2_TEST_VERSION(0, 28, 0)
    return QByteArray(reinterpret_cast<const char *>(buffer.c_data()), int(buffer.size()));
#else
    return QByteArray(reinterpret_cast<const char *>(buffer.pData_), int(buffer.size_));
#endif
}

#endif
