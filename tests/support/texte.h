#pragma once

#include <QString>

// A text of this UTF-8 source file.
inline QString Text(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}
