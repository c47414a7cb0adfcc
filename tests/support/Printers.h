#pragma once

#include "platform/Text.h"

#include <ostream>

// Failure messages show these as text, not as lists of bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

namespace brix {

inline void PrintTo(const Text& text, std::ostream* out)
{
    *out << '"' << text.en.toStdString() << "\" / \"" << text.zh.toStdString() << '"';
}

} // namespace brix
