// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the form's facts as the page reads them, in JSON: the form, the
// controls with their places, texts and events, the sketch, the boxes'
// captions, and the numbers of the enums that cross into the page's script.
// Run at build time (under node), so that the page types none of them again.
//   faits_page OUTPUT.json
#include "design/controles.h"
#include "design/dessin.h"
#include "design/questions.h"
#include "exercise/programme.h"
#include "exercise/vue.h"
#include "web/vue_web.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace {

// The nom overloads give numeros one name per enum value, chosen by the argument's type. Keep them
// above numeros: its unqualified call finds functions of this unnamed namespace only if they are
// declared before the template.
const char* nom(GenreControle g) {
    switch (g) {
    case GenreControle::image:
        return "image";
    case GenreControle::etiquette:
        return "etiquette";
    case GenreControle::fleche:
        return "fleche";
    case GenreControle::edition:
        return "edition";
    case GenreControle::liste:
        return "liste";
    case GenreControle::bouton:
        return "bouton";
    case GenreControle::panneau:
        return "panneau";
    case GenreControle::memo:
        return "memo";
    }
    // Reached only by a value with no case above; numeros would then write it under an empty key,
    // so a new enumerator needs its case here.
    return "";
}

// Forwards under the shared name nom, so that numeros can treat this enum like those named here.
const char* nom(GenreBoite g) {
    return nom_genre_boite(g);
}

const char* nom(Evenement e) {
    return nom_evenement(e);
}

const char* nom(Verdict v) {
    switch (v) {
    case Verdict::acceptee:
        return "acceptee";
    case Verdict::refusee:
        return "refusee";
    case Verdict::aide:
        return "aide";
    }
    return "";
}

const char* nom(Clavier c) {
    switch (c) {
    case Clavier::lettres:
        return "lettres";
    case Clavier::nombre:
        return "nombre";
    case Clavier::unite:
        return "unite";
    }
    return "";
}

const char* nom(Avancement a) {
    switch (a) {
    case Avancement::exercice_commence:
        return "exercice_commence";
    case Avancement::cote_trouve:
        return "cote_trouve";
    }
    return "";
}

// A JSON string; "<" escaped too, so that the text can stand inside the
// page's <script> element.
std::string chaine(std::string_view s) {
    // Returns the text with its surrounding quotes, ready to splice into the document. Bytes from
    // 0x80 up are copied unchanged, so the output keeps the encoding of what is passed in.
    std::string j = "\"";
    for (const char c : s) {
        // Plain char may be signed: without this conversion an accented byte such as 0xE9 would be
        // negative, pass the test below 0x20 and be escaped as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            j += '\\';
            j += c;
        } else if (u < 0x20 || c == '<') {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", u);
            j += echappe;
        } else {
            j += c;
        }
    }
    return j + "\"";
}

std::string couleur(unsigned rgb) {
    // Exactly "#", six digits and the null. The value must not exceed 0xFFFFFF, or snprintf would
    // cut its last digits; 0xFF gives "#0000ff", padded with zeros.
    char texte[8];
    std::snprintf(texte, sizeof texte, "#%06x", rgb);
    return chaine(texte);
}

// {"a": 0, "b": 1, ...} for an enum whose values run from 0 to dernier.
template <class Enum> std::string numeros(Enum dernier) {
    std::string j = "{";
    for (int i = 0; i <= static_cast<int>(dernier); ++i) {
        // For Clavier, with unite as dernier, the loop gives {"lettres": 0, "nombre": 1, "unite":
        // 2}.
        j += (i > 0 ? ", " : "") + chaine(nom(static_cast<Enum>(i))) + ": " + std::to_string(i);
    }
    return j + "}";
}

std::string point(Point p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

// Joins what f returns for each element, which must already be valid JSON since nothing is escaped
// here. An empty sequence gives "[]".
template <class Suite, class Fonction> std::string liste(const Suite& suite, Fonction f) {
    std::string j = "[";
    bool premier = true;
    for (const auto& e : suite) {
        j += (premier ? "" : ", ") + f(e);
        premier = false;
    }
    return j + "]";
}

const char* texte_de(Controle c, const auto& table) {
    const auto t = std::find_if(table.begin(), table.end(),
                                [c](const TexteAccessible& a) { return a.id == c; });
    // A control absent from the table gets an empty text, so its JSON object has the same keys as
    // the others.
    return t == table.end() ? "" : t->texte;
}

std::string controle(const DescriptionControle& d) {
    const bool grande = std::find(controles_police_grande.begin(), controles_police_grande.end(),
                                  d.id) != controles_police_grande.end();
    // These two hold JSON source, not text: they are spliced in without quotes, so a control with
    // no event or no keyboard carries a real null.
    std::string evenement = "null";
    std::string clavier = "null";
    for (const ClavierDeBoite& c : claviers) {
        if (c.id == d.id) {
            clavier = std::to_string(static_cast<int>(c.clavier));
        }
    }
    // The loop doesn't stop at a match: were a control linked to several events, the last link in
    // the table would be the one written.
    for (const Liaison& l : Programme::liaisons) {
        if (l.controle == d.id) {
            evenement = std::to_string(static_cast<int>(l.evenement));
        }
    }
    // The genre, event and keyboard go out as numbers; the page can name them through the
    // "genres", "evenements" and "claviers" tables that faits writes. The first operand is a
    // std::string because two literals can't be added.
    return std::string("{") + "\"id\": " + std::to_string(static_cast<int>(d.id)) +
           ", \"nom\": " + chaine(nom_controle(d.id)) +
           ", \"genre\": " + std::to_string(static_cast<int>(d.genre)) +
           ", \"gauche\": " + std::to_string(d.gauche) + ", \"haut\": " + std::to_string(d.haut) +
           ", \"largeur\": " + std::to_string(d.largeur) +
           ", \"hauteur\": " + std::to_string(d.hauteur) +
           ", \"visible\": " + (d.visible ? "true" : "false") + ", \"texte\": " + chaine(d.texte) +
           ", \"ordre\": " + std::to_string(d.ordre_tabulation) +
           ", \"bulle\": " + chaine(d.bulle) + ", \"grande\": " + (grande ? "true" : "false") +
           ", \"evenement\": " + evenement + ", \"clavier\": " + clavier +
           ", \"nom_accessible\": " + chaine(texte_de(d.id, noms_accessibles)) +
           ", \"description\": " + chaine(texte_de(d.id, descriptions_accessibles)) + "}";
}

// The table lists the controls in their stacking order.
const DescriptionControle& description(Controle c) {
    // The control must be in the table, since the search result is dereferenced without a test.
    return *std::find_if(controles.begin(), controles.end(),
                         [c](const DescriptionControle& d) { return d.id == c; });
}

// How far right of the sketch the unit box reaches at the questions that
// show it (lengths and areas): a narrow page keeps that margin in view.
int debord_croquis() {
    const DescriptionControle& image = description(Controle::Image1);
    // Starting from 0 keeps the result from going negative when the box stays within the sketch.
    int debord = 0;
    for (const Repere* r : reperes::tous) {
        if (r->sorte != SorteQuestion::sommet) {
            const int droite = r->fleche.x + unite_a_droite + description(Controle::unite).largeur;
            // The box's right edge less the sketch's: a sketch at 10 that is 200 wide ends at 210,
            // so a box ending at 250 overhangs by 40.
            debord = std::max(debord, droite - (image.gauche + image.largeur));
        }
    }
    return debord;
}

// "&Yes" is shown as "Yes" with Y as its access key.
std::string bouton(std::string_view legende) {
    const auto et = legende.find('&');
    std::string texte(legende);
    std::string touche;
    // An "&" in last place has no letter to mark, so it stays in the text and the access key is
    // empty, as it is for a caption without "&".
    if (et != std::string_view::npos && et + 1 < legende.size()) {
        texte.erase(et, 1);
        // Read from legende, whose positions still hold after the erase in texte: for "&Yes", et
        // is 0 and the key is the character at 1.
        touche = legende.substr(et + 1, 1);
    }
    return "{\"texte\": " + chaine(texte) + ", \"touche\": " + chaine(touche) + "}";
}

std::string familles() {
    std::string f;
    for (const char* famille : familles_police) {
        // These quotes belong to the CSS font list; faits passes the whole list through chaine,
        // which escapes them for JSON.
        f += std::string("\"") + famille + "\", ";
    }
    return f + "sans-serif";
}

std::string faits() {
    using formulaire::hauteur, formulaire::largeur;
    std::string j = "{\n";
    j += "\"formulaire\": {\"nom\": " + chaine(formulaire::nom) +
         ", \"titre\": " + chaine(formulaire::titre) + ", \"largeur\": " + std::to_string(largeur) +
         ", \"hauteur\": " + std::to_string(hauteur) +
         ", \"couleur\": " + couleur(formulaire::couleur) + "},\n";
    j += "\"police\": {\"familles\": " + chaine(familles()) +
         ", \"hauteur\": " + std::to_string(hauteur_police) +
         ", \"hauteur_grande\": " + std::to_string(hauteur_police_grande) + "},\n";
    j += "\"couleurs\": {\"rouge\": " + couleur(rouge) +
         ", \"blanc_panneau\": " + couleur(blanc_panneau) +
         ", \"ombre_panneau\": " + couleur(gris_ombre_panneau) + "},\n";
    // Each call to numeros must name the enum's last value: one added after it would be left out
    // of the page's table.
    j += "\"genres\": " + numeros(GenreControle::memo) + ",\n";
    j += "\"genres_boite\": " + numeros(GenreBoite::erreur) + ",\n";
    j += "\"evenements\": " + numeros(Evenement::changement) + ",\n";
    j += "\"avancement\": " + numeros(Avancement::cote_trouve) + ",\n";
    j += "\"verdicts\": " + numeros(Verdict::aide) + ",\n";
    j += "\"claviers\": " + numeros(Clavier::unite) + ",\n";
    j += "\"boites\": {\"titre\": " + chaine(nom_programme) +
         ", \"titre_avertissement\": " + chaine(titre_avertissement) +
         ", \"titre_information\": " + chaine(titre_information) +
         ", \"ok\": " + bouton(bouton_ok) + ", \"oui\": " + bouton(bouton_oui) +
         ", \"non\": " + bouton(bouton_non) + "},\n";
    j += "\"controles\": " +
         liste(controles, [](const DescriptionControle& d) { return "\n  " + controle(d); }) +
         ",\n";
    j += "\"unites\": " + liste(unites, [](const char* u) { return chaine(u); }) + ",\n";
    j += "\"memo\": " + liste(lignes_memo, [](const char* l) { return chaine(l); }) + ",\n";
    j +=
        "\"traits\": " +
        liste(dessin::traits,
              [](const dessin::Trait& t) {
                  const auto debut = t.points.begin();
                  // Only the first nombre_points entries of the array belong to the stroke, so the
                  // span stops there.
                  return "{\"points\": " + liste(std::span(debut, debut + t.nombre_points), point) +
                         ", \"epaisseur\": " + std::to_string(t.epaisseur) + "}";
              }) +
        ",\n";
    j += "\"fleche\": " + liste(dessin::fleche, point) + ",\n";
    j += "\"introduction\": " + chaine(texte_introduction) + ",\n";
    j += "\"description_rouge\": " + chaine(suite_description_rouge) + ",\n";
    // The separator is a single char with no terminating null, hence the view of explicit length
    // 1.
    j += "\"separateur\": " + chaine(std::string_view(&separateur_decimal, 1)) + ",\n";
    // The last member, so no comma follows it: JSON refuses a trailing one.
    j += "\"debord_croquis\": " + std::to_string(debord_croquis()) + "\n";
    return j + "}\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: faits_page OUTPUT.json\n", stderr);
        return 2;
    }
    // Binary mode keeps each newline as a single byte on every platform.
    std::ofstream sortie(argv[1], std::ios::binary);
    sortie << faits();
    // A file that couldn't be opened leaves the stream failed and the write does nothing, so the
    // exit code 1 reports that too; 2 is kept for a wrong command line.
    return sortie.good() ? 0 : 1;
}
