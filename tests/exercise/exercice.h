// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise on the fake window, driven as the pupil drives the real one:
// typing into a box, Enter, a pick in the unit list, the buttons, each one an
// event given to the program as both front-ends give it. What the tests
// assert is what the pupil sees: texts, what is shown, the boxes.
#pragma once

#include "exercise/programme.h"
#include "tests/exercise/vue_factice.h"

#include <doctest/doctest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The Windows-1252 bytes of a text written in this UTF-8 source, and back.
// Every letter of the tutor's texts is in Latin-1, where the two code pages
// agree, so these few lines, apart from the program's own table, are the
// oracle.
inline std::string w(std::string_view utf8) {
    std::string octets;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            octets += static_cast<char>(b);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0u) == 0x80) {
            const auto suite = static_cast<unsigned char>(utf8[++i]);
            octets += static_cast<char>(((b & 0x03u) << 6) | (suite & 0x3Fu));
        } else {
            throw std::invalid_argument("not a Latin-1 text");
        }
    }
    return octets;
}

inline std::string u(std::string_view octets) {
    std::string utf8;
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

using Textes = std::vector<std::string>;

inline Textes puis(Textes debut, const Textes& suite) {
    debut.insert(debut.end(), suite.begin(), suite.end());
    return debut;
}

// The nine answer labels: the answer to question q goes to the label at
// index q - 1.
inline constexpr Controle etiquettes[9] = {Controle::sommet0, Controle::sommet1, Controle::sommet2,
                                           Controle::cote1,   Controle::cote2,   Controle::cote0,
                                           Controle::aire1,   Controle::aire2,   Controle::aire0};

inline std::ostream& operator<<(std::ostream& os, Controle c) {
    return os << nom_controle(c);
}

inline std::ostream& operator<<(std::ostream& os, GenreBoite g) {
    return os << nom_genre_boite(g);
}

inline std::ostream& operator<<(std::ostream& os, Couleur c) {
    return os << (c == Couleur::clRed ? "clRed" : "clWindowText");
}

inline std::ostream& operator<<(std::ostream& os, const Boite& b) {
    return os << b.genre << " \"" << u(b.texte) << '"';
}

inline std::ostream& operator<<(std::ostream& os, const RapportVu& r) {
    const char* verdict = r.verdict == Verdict::acceptee  ? "acceptee"
                          : r.verdict == Verdict::refusee ? "refusee"
                                                          : "aide";
    return os << verdict << ' ' << r.controle << ' ' << r.num_question << ' ' << r.etape << " \""
              << u(r.reponse) << '"';
}

using Rapports = std::vector<RapportVu>;

template <> struct doctest::StringMaker<Rapports> {
    static String convert(const Rapports& rapports) {
        std::ostringstream s;
        for (const RapportVu& r : rapports) {
            s << "\n  " << r;
        }
        return s.str().c_str();
    }
};

template <> struct doctest::StringMaker<Textes> {
    static String convert(const Textes& textes) {
        std::string s = "{";
        for (const std::string& t : textes) {
            s += (s.size() > 1 ? ", \"" : "\"") + t + '"';
        }
        return (s + "}").c_str();
    }
};

template <> struct doctest::StringMaker<std::optional<Controle>> {
    static String convert(const std::optional<Controle>& c) {
        return c ? nom_controle(*c) : "no focus";
    }
};

class Exercice {
  public:
    VueFactice vue;
    Programme programme{vue};

    // The start-up; its introduction box is forgotten.
    Exercice() {
        programme.demarre();
        sans_erreur();
        vue.boites.clear();
    }
    Exercice(const Exercice&) = delete;
    Exercice& operator=(const Exercice&) = delete;

    // The pupil can type only into a box that is shown and enabled.
    void tape(Controle c, std::string_view texte) {
        INFO("typing into ", nom_controle(c));
        REQUIRE(vue[c].visible);
        REQUIRE(vue[c].actif);
        vue.ecrit(c, w(texte));
    }

    // An event as a front-end gives it. An error that escapes its handler
    // becomes an error box, which fails the test unless it expects one.
    void evenement(Evenement e, Controle c) {
        INFO("event on ", nom_controle(c));
        programme.evenement(e, c);
        sans_erreur();
    }
    bool erreur_attendue = false;

    void sans_erreur() const {
        if (!erreur_attendue) {
            for (const Boite& b : vue.boites) {
                REQUIRE(b.genre != GenreBoite::erreur);
            }
        }
    }

    void entree(Controle c) { evenement(Evenement::entree, c); }

    void clique(Controle c) { evenement(Evenement::clic, c); }

    void saisit(Controle c, std::string_view texte) {
        tape(c, texte);
        entree(c);
    }

    void choisit_unite(std::string_view unite) {
        tape(Controle::info4, unite);
        evenement(Evenement::changement, Controle::info4);
    }

    // The set-up, from "TRIANGLE ANGLE COTE" such as "ABC A BC".
    void prepare(std::string_view depart, std::string_view unite = "cm") {
        const std::size_t blanc1 = depart.find(' ');
        const std::size_t blanc2 = depart.find(' ', blanc1 + 1);
        REQUIRE(blanc2 != std::string_view::npos);
        saisit(Controle::info1, depart.substr(0, blanc1));
        saisit(Controle::info2, depart.substr(blanc1 + 1, blanc2 - blanc1 - 1));
        saisit(Controle::info3, depart.substr(blanc2 + 1));
        choisit_unite(unite);
    }

    // The set-up and a click on "Commencer la recherche"; the boxes so far
    // are forgotten.
    void commence(std::string_view depart, std::string_view unite = "cm") {
        prepare(depart, unite);
        REQUIRE(vue[Controle::Button1].visible);
        clique(Controle::Button1);
        vue.boites.clear();
    }

    // The question on the screen: 1 to 11 while the arrow points at one, 12
    // on the final screen, which asks for the sought side in resultat, and 0
    // when none is asked.
    int question() const {
        if (vue.derniere_question_posee != 0) {
            return vue.derniere_question_posee;
        }
        return vue[Controle::resultat].visible ? 12 : 0;
    }

    Controle boite_reponse() const {
        return vue[Controle::resultat].visible ? Controle::resultat : Controle::case_reponse;
    }

    void repond(std::string_view reponse) { saisit(boite_reponse(), reponse); }

    // Answers in turn, each of which must be accepted: no box, and the next
    // question on the screen.
    void repond_tout(const Textes& reponses) {
        for (const std::string& r : reponses) {
            INFO("answer: ", r);
            const int avant = question();
            repond(r);
            REQUIRE(textes_des_boites() == Textes{});
            REQUIRE((question() != avant || avant == 12));
        }
    }

    // A label's or a box's text as UTF-8, as the pupil reads it.
    std::string texte(Controle c) const { return u(vue.lit(c)); }

    Textes textes_des_boites() const {
        Textes t;
        for (const Boite& b : vue.boites) {
            t.push_back(u(b.texte));
        }
        return t;
    }
};
