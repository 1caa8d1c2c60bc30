#include "numtext/fpu.h"
#include "numtext/numtext.h"
#include "numtext/puissances.h"

#include <cstdint>

namespace {

// Below this every m * 10 + digit stays under 2^64, so the integer is the one
// the extended accumulation gives: exact up to 19 significant digits.
constexpr std::uint64_t limite_entier = 1'000'000'000'000'000'000;

// Exponent digits are taken until the exponent reaches this.
constexpr int limite_exposant = 500;

// m = m * 10 + digit, each step rounded to extended; in an integer while that
// is exact, then in extended.
class Accumulateur {
  public:
    void ajoute(unsigned chiffre) {
        if (!etendu_) {
            if (entier_ < limite_entier) {
                entier_ = entier_ * 10 + chiffre;
                return;
            }
            m_ = static_cast<long double>(entier_);
            etendu_ = true;
        }
        m_ = m_ * 10;
        m_ = m_ + chiffre;
    }
    long double valeur() const { return etendu_ ? m_ : static_cast<long double>(entier_); }

  private:
    std::uint64_t entier_ = 0;
    long double m_ = 0;
    bool etendu_ = false;
};

bool chiffre(std::string_view t, std::size_t i) {
    return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

std::size_t saute_blancs(std::string_view t, std::size_t i) {
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    return i;
}

[[noreturn]] void echec(std::string_view t) {
    std::string message;
    message.reserve(t.size() + 40);
    message += '\'';
    message += t;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

} // namespace

long double texte_en_nombre(std::string_view t) {
    const char separateur = separateur_decimal;
    numtext::fpu::Garde garde;

    std::size_t i = saute_blancs(t, 0);
    bool negatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negatif = t[i] == '-';
        ++i;
    }
    const std::size_t debut_mantisse = i;
    Accumulateur m;
    while (chiffre(t, i)) {
        m.ajoute(static_cast<unsigned>(t[i] - '0'));
        ++i;
    }
    std::int64_t f = 0;
    if (i < t.size() && t[i] == separateur) {
        ++i;
        while (chiffre(t, i)) {
            m.ajoute(static_cast<unsigned>(t[i] - '0'));
            ++f;
            ++i;
        }
    }
    if (i == debut_mantisse) {
        echec(t);
    }

    int x = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool exposant_negatif = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            exposant_negatif = t[i] == '-';
            ++i;
        }
        while (x < limite_exposant && chiffre(t, i)) {
            x = x * 10 + (t[i] - '0');
            ++i;
        }
        if (exposant_negatif) {
            x = -x;
        }
    }
    i = saute_blancs(t, i);
    if (i != t.size()) {
        echec(t);
    }

    // x - f lies between -4999 - f and 4999; anything from -5120 down scales
    // to zero alike.
    const std::int64_t n = x - f;
    const int puissance =
        n <= -numtext::limite_echelle ? -numtext::limite_echelle : static_cast<int>(n);
    long double v = numtext::echelle(m.valeur(), puissance);
    if (negatif) {
        v = -v;
    }
    numtext::fpu::fixe(v);
    // Underflow is no failure: a value below the range is a denormal or zero.
    if ((numtext::fpu::mot_etat() & (numtext::fpu::invalide | numtext::fpu::depassement)) != 0) {
        echec(t);
    }
    return v;
}
