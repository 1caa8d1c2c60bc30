// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of Qt's strings and lists that the number text and exercise tests
// use, for targets without Qt. Same names and meanings as Qt's: a QString is
// UTF-16 built from UTF-8 (or Latin-1 when asked), a QByteArray is bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using qsizetype = std::ptrdiff_t;
using qint64 = std::int64_t;
using quint64 = std::uint64_t;

// Wraps std::string, std::u16string and std::vector under Qt's names, each object owning its data.
// A QString takes in bytes through depuis_utf8 or fromLatin1 and gives them back as a QByteArray;
// split makes a QStringList, and join puts one back together. Numbers given to arg become text
// first, integers through QByteArray::en_base, and then follow the same path as text. Sizes are
// signed: a negative length stands for the rest of the text or list, and a search that finds
// nothing returns -1.
class QByteArray {
  public:
    QByteArray() = default;
    // A null pointer is read as empty text, since a std::string cannot be built from null.
    QByteArray(const char* texte) : d_(texte ? texte : "") {}
    // With n given, zero bytes inside the range are kept; a negative n stops at the first zero
    // byte.
    QByteArray(const char* texte, qsizetype n)
        : d_(n < 0 ? std::string(texte) : std::string(texte, static_cast<std::size_t>(n))) {}

    static QByteArray fromStdString(const std::string& s) {
        return QByteArray(s.data(), qsizetype(s.size()));
    }
    template <class Entier, std::enable_if_t<std::is_integral_v<Entier>, int> = 0>
    static QByteArray number(Entier n, int base = 10) {
        return QByteArray::fromStdString(en_base(n, base));
    }

    std::string toStdString() const { return d_; }
    const char* constData() const { return d_.c_str(); }
    const char* data() const { return d_.c_str(); }
    qsizetype size() const { return qsizetype(d_.size()); }
    bool isEmpty() const { return d_.empty(); }
    QByteArray& append(const QByteArray& b) {
        d_ += b.d_;
        return *this;
    }
    QByteArray& operator+=(const QByteArray& b) { return append(b); }

    // The left operand is taken by value, so append() works on a copy and the caller's array is
    // unchanged.
    friend QByteArray operator+(QByteArray a, const QByteArray& b) { return a.append(b); }
    friend QByteArray operator+(QByteArray a, const char* b) { return a.append(b); }
    friend QByteArray operator+(const char* a, const QByteArray& b) {
        return QByteArray(a).append(b);
    }
    friend bool operator==(const QByteArray& a, const QByteArray& b) { return a.d_ == b.d_; }
    // The comparison reads b up to its zero byte, so an array holding a zero byte is not equal to
    // any such text. b must not be null.
    friend bool operator==(const QByteArray& a, const char* b) { return a.d_ == b; }
    friend bool operator<(const QByteArray& a, const QByteArray& b) { return a.d_ < b.d_; }

    // n's digits in the base (2 to 36), with its sign.
    template <class Entier> static std::string en_base(Entier n, int base) {
        // The cast wraps a negative n modulo 2^64, and 0 - grandeur wraps it back to its
        // magnitude: -5 becomes 2^64 - 5, then 5. Negating n in its own type would overflow for
        // the lowest value.
        const auto grandeur = static_cast<unsigned long long>(n);
        if constexpr (std::is_signed_v<Entier>) {
            if (n < 0) {
                std::string t(1, '-');
                return t += chiffres(0ULL - grandeur, base);
            }
        }
        return chiffres(grandeur, base);
    }

  private:
    static std::string chiffres(unsigned long long n, int base);
    std::string d_;
};

// A UTF-16 code unit; built from a char as Qt does, which reads it as Latin-1.
struct QChar {
    // Goes through unsigned char so that a negative char such as 0xE9 becomes U+00E9 rather than
    // U+FFE9.
    QChar(char c) : u(static_cast<unsigned char>(c)) {}
    QChar(char16_t c) : u(c) {}
    char16_t u;
};

// QString's declarations name QStringList before QList is defined. An incomplete type is enough
// for a return type, so these two lines break the circle.
template <class T> class QList;
class QString;
using QStringList = QList<QString>;

class QString {
  public:
    QString() = default;
    // Null gives empty text. The constructor is not explicit, so a literal can stand wherever a
    // QString is expected.
    QString(const char* utf8)
        : d_(depuis_utf8(utf8 ? std::string_view(utf8) : std::string_view())) {}
    QString(QChar c) : d_(1, c.u) {}

    static QString fromUtf8(const char* s, qsizetype n = -1);
    // Passing the size keeps zero bytes, which a call with the pointer alone would take for the
    // end.
    static QString fromUtf8(const QByteArray& b) { return fromUtf8(b.constData(), b.size()); }
    static QString fromLatin1(const char* s, qsizetype n = -1);
    static QString fromLatin1(const QByteArray& b) { return fromLatin1(b.constData(), b.size()); }
    static QString fromStdString(const std::string& s) {
        return fromUtf8(s.data(), qsizetype(s.size()));
    }
    template <class Nombre, std::enable_if_t<std::is_arithmetic_v<Nombre>, int> = 0>
    static QString number(Nombre n, int base = 10) {
        return QString().arg(n, 0, base);
    }

    QByteArray toUtf8() const;
    QByteArray toLatin1() const;
    // Local text is UTF-8 here, whatever locale the program has set.
    QByteArray toLocal8Bit() const { return toUtf8(); }
    std::string toStdString() const { return toUtf8().toStdString(); }

    qsizetype size() const { return qsizetype(d_.size()); }
    qsizetype length() const { return size(); }
    bool isEmpty() const { return d_.empty(); }
    QString mid(qsizetype debut, qsizetype n = -1) const;
    // A negative n gives the whole text, since mid reads it as "to the end".
    QString left(qsizetype n) const { return mid(0, n); }
    // The start is held at 0, so an n larger than the text gives all of it instead of the empty
    // text that mid returns for a negative start.
    QString right(qsizetype n) const { return mid(std::max<qsizetype>(0, size() - n)); }
    bool startsWith(const QString& s) const { return d_.compare(0, s.d_.size(), s.d_) == 0; }
    bool endsWith(const QString& s) const {
        // The size test must come first: for a longer s the subtraction would wrap, and compare()
        // would throw on the resulting position.
        return d_.size() >= s.d_.size() &&
               d_.compare(d_.size() - s.d_.size(), s.d_.size(), s.d_) == 0;
    }
    bool contains(const QString& s) const { return d_.find(s.d_) != std::u16string::npos; }
    qsizetype indexOf(const QString& s, qsizetype debut = 0) const;

    // Fields between the separators, empty ones kept, as Qt's defaults do.
    QStringList split(const QString& separateur) const;
    QStringList split(QChar separateur) const;
    // Fields debut to fin (negative: from the end), with their separators.
    QString section(const QString& separateur, qsizetype debut, qsizetype fin = -1) const;
    // A QChar separator is turned into a one-unit QString, so both forms share the same handling
    // of fields.
    QString section(QChar separateur, qsizetype debut, qsizetype fin = -1) const {
        return section(QString(separateur), debut, fin);
    }

    // The lowest-numbered %n, each place it appears, as Qt's arg() replaces.
    QString arg(const QString& a, int largeur = 0, QChar remplissage = QChar(' ')) const;
    QString arg(const char* a) const { return arg(QString(a)); }
    // char is an arithmetic type: without this overload arg('a') would choose the number template
    // and insert 97.
    QString arg(char a) const { return arg(QString(QChar(a))); }
    template <class Nombre, std::enable_if_t<std::is_arithmetic_v<Nombre>, int> = 0>
    QString arg(Nombre n, int largeur = 0, int base = 10, QChar remplissage = QChar(' ')) const {
        // The base serves integers only. Both branches end in the QString overload, which does the
        // padding and the replacement.
        if constexpr (std::is_floating_point_v<Nombre>) {
            return arg(en_texte_flottant(static_cast<double>(n)), largeur, remplissage);
        } else {
            return arg(QString(QByteArray::en_base(n, base).c_str()), largeur, remplissage);
        }
    }
    // Several at once: %1 takes the first, %2 the second, and so on.
    template <class... Autres>
    QString arg(const QString& a, const QString& b, const Autres&... autres) const {
        // The values are converted to QString here so that one list can hold them. An int as
        // second argument does not come this way: it matches the width of the overloads above.
        return arg_multiple({a, b, QString(autres)...});
    }

    QString& operator+=(const QString& s) {
        d_ += s.d_;
        return *this;
    }
    friend QString operator+(QString a, const QString& b) { return a += b; }
    friend QString operator+(QString a, const char* b) { return a += QString(b); }
    friend QString operator+(const char* a, const QString& b) { return QString(a) += b; }
    friend bool operator==(const QString& a, const QString& b) { return a.d_ == b.d_; }
    friend bool operator<(const QString& a, const QString& b) { return a.d_ < b.d_; }

  private:
    static std::u16string depuis_utf8(std::string_view s);
    static QString en_texte_flottant(double x);
    QString arg_multiple(std::initializer_list<QString> valeurs) const;
    std::u16string d_;
};

// Allows a plain char on the left, as in '(' + t: a char converts to QChar in one step, while the
// friend operators would need two conversions to reach QString, which the language does not chain.
inline QString operator+(QChar a, const QString& b) {
    return QString(a) + b;
}

// A std::vector with Qt's names; join() only on lists of strings.
template <class T> class QList {
  public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = typename std::vector<T>::iterator;

    QList() = default;
    QList(std::initializer_list<T> valeurs) : d_(valeurs) {}
    // Copies the range [debut, fin); mid uses it to build its result.
    template <class Iterateur> QList(Iterateur debut, Iterateur fin) : d_(debut, fin) {}

    qsizetype size() const { return qsizetype(d_.size()); }
    qsizetype count() const { return size(); }
    qsizetype length() const { return size(); }
    bool isEmpty() const { return d_.empty(); }
    bool empty() const { return d_.empty(); }
    // Checked access: an index outside the list throws std::out_of_range, a negative one too,
    // since the cast makes it huge. Both operator[] check in the same way.
    const T& at(qsizetype i) const { return d_.at(static_cast<std::size_t>(i)); }
    const T& operator[](qsizetype i) const { return at(i); }
    T& operator[](qsizetype i) { return d_.at(static_cast<std::size_t>(i)); }
    // Unlike at(), the four end accessors check nothing: the list must not be empty.
    const T& first() const { return d_.front(); }
    const T& last() const { return d_.back(); }
    const T& front() const { return d_.front(); }
    const T& back() const { return d_.back(); }
    const_iterator begin() const { return d_.begin(); }
    const_iterator end() const { return d_.end(); }
    iterator begin() { return d_.begin(); }
    iterator end() { return d_.end(); }
    bool contains(const T& v) const { return std::find(d_.begin(), d_.end(), v) != d_.end(); }
    qsizetype indexOf(const T& v) const {
        // Elements are compared with their ==, and the first match counts; T needs that operator
        // only if this or another comparing method is used.
        const auto i = std::find(d_.begin(), d_.end(), v);
        return i == d_.end() ? -1 : qsizetype(i - d_.begin());
    }
    QList mid(qsizetype debut, qsizetype n = -1) const {
        // Both ends are brought inside the list before the iterators are formed: with four
        // elements, mid(1, 2) copies [1, 3) and mid(3, 5) copies [3, 4). f cannot fall below d, so
        // the range is valid even when empty.
        const qsizetype d = std::clamp<qsizetype>(debut, 0, size());
        const qsizetype f = n < 0 ? size() : std::min(size(), d + n);
        return QList(d_.begin() + d, d_.begin() + f);
    }

    void clear() { d_.clear(); }
    void append(const T& v) { d_.push_back(v); }
    // l must be a list other than this one, because std::vector::insert does not accept a range
    // taken from the vector itself.
    void append(const QList& l) { d_.insert(d_.end(), l.d_.begin(), l.d_.end()); }
    void push_back(const T& v) { d_.push_back(v); }
    QList& operator<<(const T& v) {
        append(v);
        return *this;
    }
    QList& operator<<(const QList& l) {
        append(l);
        return *this;
    }
    QList& operator+=(const QList& l) {
        append(l);
        return *this;
    }
    friend QList operator+(QList a, const QList& b) { return a += b; }
    friend bool operator==(const QList& a, const QList& b) { return a.d_ == b.d_; }

    // The default parameter U puts off the test on T until join is called, so that a QList of
    // another type still compiles as long as join is not used on it.
    template <class U = T, std::enable_if_t<std::is_same_v<U, QString>, int> = 0>
    QString join(const QString& separateur) const {
        QString t;
        for (qsizetype i = 0; i < size(); ++i) {
            // The separator goes before each element but the first: "a", "b" with ", " gives "a,
            // b", and an empty list gives empty text.
            t += i == 0 ? at(i) : separateur + at(i);
        }
        return t;
    }
    template <class U = T, std::enable_if_t<std::is_same_v<U, QString>, int> = 0>
    QString join(QChar separateur) const {
        return join(QString(separateur));
    }

  private:
    std::vector<T> d_;
};

// The pointer lives until the end of the full expression, as in Qt.
#define qPrintable(texte) (QString(texte).toUtf8().constData())
// The same UTF-8 text as qPrintable, and the same short life: keep a copy of the text, not the
// pointer.
#define qUtf8Printable(texte) qPrintable(texte)
