#pragma once

#include <QString>

namespace brix {

enum class Language { English, Chinese };

/// A visible text in both languages: `Text{"Claim", "领取"}`. Names and numbers convert from one string.
struct Text {
    Text() = default;
    Text(QString english, QString chinese)
        : en(std::move(english))
        , zh(std::move(chinese))
    {}
    Text(const QString& both)
        : Text(both, both)
    {}
    Text(const char* both)
        : Text(QString::fromUtf8(both))
    {}

    static Text number(qint64 value) { return QString::number(value); }

    const QString& in(Language language) const { return language == Language::Chinese ? zh : en; }

    friend Text operator+(const Text& a, const Text& b) { return {a.en + b.en, a.zh + b.zh}; }
    friend bool operator==(const Text&, const Text&) = default;

    QString en;
    QString zh;
};

} // namespace brix
