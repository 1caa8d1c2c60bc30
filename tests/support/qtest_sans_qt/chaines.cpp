// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chaines.h"

#include <cstdio>
#include <cstdlib>

// Converts text between UTF-8, Latin-1 and UTF-16, and does the cutting, splitting and placeholder
// replacement for QString. Text comes in through depuis_utf8 or fromLatin1, is held in d_ as
// UTF-16 code units, and goes out through toUtf8 or toLatin1. Positions and sizes count code
// units, so a character above U+FFFF counts for two. section is built on split and join, while the
// arg overloads come down to plus_petit_numero, which picks the placeholder, and then remplace,
// which fills it in.
std::string QByteArray::chiffres(unsigned long long n, int base) {
    std::string t;
    // The test comes after the body so that 0 gives "0" and not an empty text. Digits come out
    // lowest first, hence the insertion at the front.
    do {
        t.insert(t.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[n % unsigned(base)]);
        n /= unsigned(base);
    } while (n != 0);
    return t;
}

// Invalid sequences become U+FFFD, as in Qt.
std::u16string QString::depuis_utf8(std::string_view s) {
    std::u16string u;
    for (std::size_t i = 0; i < s.size();) {
        const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
        const unsigned c = octet(i);
        // The lead byte alone gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
        // byte such as 0x80 matches no case and gives 0.
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        // The length is checked against the end of s before the loop below reads the following
        // bytes, so a sequence cut short is not read past the end.
        bool valide = n != 0 && i + n <= s.size();
        // The mask drops the length bits of the lead byte. For C3 A9, 0xC3 & 0x1F is 3, then (3 <<
        // 6) | 0x29 gives 0xE9.
        char32_t point = n == 1 ? c : c & (0x7Fu >> n);
        for (std::size_t k = 1; valide && k < n; ++k) {
            valide = (octet(i + k) & 0xC0) == 0x80;
            point = (point << 6) | (octet(i + k) & 0x3F);
        }
        if (!valide) {
            u += u'\uFFFD';
            // Only one byte is skipped, so decoding resumes on the very next one: E2 82 41 gives
            // U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        // Above U+FFFF a surrogate pair is needed: U+1F600 leaves 0xF600, which splits into 0xD83D
        // and 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            u += static_cast<char16_t>(0xD800 + (point >> 10));
            u += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            u += static_cast<char16_t>(point);
        }
        i += n;
    }
    return u;
}

// A negative n means that s ends at its first zero byte; otherwise exactly n bytes are read, zeros
// included.
QString QString::fromUtf8(const char* s, qsizetype n) {
    QString t;
    t.d_ = depuis_utf8(n < 0 ? std::string_view(s) : std::string_view(s, std::size_t(n)));
    return t;
}

QString QString::fromLatin1(const char* s, qsizetype n) {
    const std::string_view v = n < 0 ? std::string_view(s) : std::string_view(s, std::size_t(n));
    QString t;
    for (const char c : v) {
        // Without the step through unsigned char, a signed char 0xE9 would be sign-extended to
        // 0xFFE9 instead of 0x00E9.
        t.d_ += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return t;
}

QByteArray QString::toUtf8() const {
    std::string t;
    for (std::size_t i = 0; i < d_.size(); ++i) {
        char32_t c = d_[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < d_.size() && d_[i + 1] >= 0xDC00 &&
            d_[i + 1] < 0xE000) {
            // Joins a surrogate pair, and ++i consumes its second half: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200, that is U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (d_[++i] - 0xDC00);
        }
        if (c < 0x80) {
            t += static_cast<char>(c);
        } else if (c < 0x800) {
            t += static_cast<char>(0xC0 | (c >> 6));
            t += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            t += static_cast<char>(0xE0 | (c >> 12));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            t += static_cast<char>(0xF0 | (c >> 18));
            t += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return QByteArray::fromStdString(t);
}

// Letters outside Latin-1 become '?', as in Qt.
QByteArray QString::toLatin1() const {
    std::string t;
    for (const char16_t c : d_) {
        t += c < 0x100 ? static_cast<char>(c) : '?';
    }
    return QByteArray::fromStdString(t);
}

QString QString::mid(qsizetype debut, qsizetype n) const {
    QString t;
    // A start outside the text gives an empty result, where substr would throw for one past the
    // end. substr itself shortens an n that runs too far.
    if (debut >= 0 && debut <= size()) {
        t.d_ = d_.substr(std::size_t(debut), n < 0 ? std::u16string::npos : std::size_t(n));
    }
    return t;
}

qsizetype QString::indexOf(const QString& s, qsizetype debut) const {
    const auto i = d_.find(s.d_, std::size_t(std::max<qsizetype>(0, debut)));
    return i == std::u16string::npos ? -1 : qsizetype(i);
}

QStringList QString::split(const QString& separateur) const {
    QStringList champs;
    std::size_t debut = 0;
    // An empty separator would be found at debut again and again without moving on; the isEmpty()
    // test ends the loop, and the whole text becomes the one field.
    for (std::size_t i;
         (i = d_.find(separateur.d_, debut)) != std::u16string::npos && !separateur.isEmpty();
         debut = i + separateur.d_.size()) {
        champs << mid(qsizetype(debut), qsizetype(i - debut));
    }
    // What follows the last separator is added even when empty, so the list has at least one
    // field: "a," gives "a" and "".
    champs << mid(qsizetype(debut));
    return champs;
}

QStringList QString::split(QChar separateur) const {
    return split(QString(separateur));
}

QString QString::section(const QString& separateur, qsizetype debut, qsizetype fin) const {
    const QStringList champs = split(separateur);
    const qsizetype n = champs.size();
    if (debut < 0) {
        debut += n;
    }
    if (fin < 0) {
        fin += n;
    }
    // Tested once the negative indices have been counted from the end. With "a/b/c", debut 1 and
    // fin -1, fin becomes 2 and the result is "b/c".
    if (debut < 0 || debut >= n || fin < debut) {
        return {};
    }
    return champs.mid(debut, std::min(fin, n - 1) - debut + 1).join(separateur);
}

namespace {

// The lowest n of the %n placeholders (1 to 99), or 0 if there is none.
int plus_petit_numero(const std::u16string& d) {
    int plus_petit = 0;
    for (std::size_t i = 0; i + 1 < d.size(); ++i) {
        if (d[i] == u'%' && d[i + 1] >= u'0' && d[i + 1] <= u'9') {
            int n = d[i + 1] - u'0';
            if (i + 2 < d.size() && d[i + 2] >= u'0' && d[i + 2] <= u'9') {
                n = n * 10 + (d[i + 2] - u'0');
            }
            // plus_petit at 0 means none found yet, and n > 0 leaves %0 out. "%12 %3" gives 3.
            if (n > 0 && (plus_petit == 0 || n < plus_petit)) {
                plus_petit = n;
            }
        }
    }
    return plus_petit;
}

// Replaces each %n, and not the start of a longer %nn, by the value.
std::u16string remplace(const std::u16string& d, int n, const std::u16string& valeur) {
    std::u16string marque = u"%";
    if (n >= 10) {
        marque += char16_t(u'0' + n / 10);
    }
    marque += char16_t(u'0' + n % 10);
    std::u16string t;
    for (std::size_t i = 0; i < d.size();) {
        // For n = 1 the digit test refuses the start of "%12". compare() shortens its range at the
        // end of d, so a cut placeholder does not match.
        if (d.compare(i, marque.size(), marque) == 0 &&
            (n >= 10 || i + 2 >= d.size() || d[i + 2] < u'0' || d[i + 2] > u'9')) {
            t += valeur;
            i += marque.size();
        } else {
            t += d[i++];
        }
    }
    return t;
}

} // namespace

QString QString::arg(const QString& a, int largeur, QChar remplissage) const {
    const int n = plus_petit_numero(d_);
    if (n == 0) {
        return *this;
    }
    std::u16string valeur = a.d_;
    // A positive width pads on the left, a negative one on the right: "7" with width 3 and '0'
    // gives "007". A longer value is kept whole.
    if (qsizetype(valeur.size()) < std::abs(largeur)) {
        const std::u16string bourrage(std::size_t(std::abs(largeur)) - valeur.size(),
                                      remplissage.u);
        valeur = largeur > 0 ? bourrage + valeur : valeur + bourrage;
    }
    QString t;
    t.d_ = remplace(d_, n, valeur);
    return t;
}

QString QString::arg_multiple(std::initializer_list<QString> valeurs) const {
    QString t = *this;
    // In turn, each to the lowest placeholder left: %1 takes the first.
    for (const QString& v : valeurs) {
        t = t.arg(v);
    }
    return t;
}

QString QString::en_texte_flottant(double x) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%g", x);
    return QString(tampon);
}
