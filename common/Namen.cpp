/*
 * Splits, joins, shortens and orders the names of players and pairs. Text first gets its blanks
 * made uniform, is then split at the pair hyphen, and each half is taken apart into first name,
 * infix and surname. From those parts come lists of forms running from full to short; the first
 * form that fits the space is used, and letters are cut off only when none fits. Width is measured
 * by a function the caller passes in, so the same steps work for a count of characters or another
 * measure. The functions keep no state between calls apart from two constant tables.
 */
#include "Namen.h"

#include <algorithm>

namespace tlm {

// Unicode counts these two as format characters, not spaces, so isSpace alone would let them
// through and two names that look alike would differ.
bool IsBlanco(QChar c) { return c.isSpace() || c == QChar(0x180E) || c == QChar(0xFEFF); }

QString GewoneBlanco(const QString& tekst) {
    QString r;
    r.reserve(tekst.size());
    // A blank is only remembered here and written once a visible character follows. That drops
    // blanks at both ends and turns a run into one space: "  Anna \t de " becomes "Anna de".
    bool blanco = false;
    for (QChar c : tekst) {
        if (IsBlanco(c)) {
            blanco = !r.isEmpty();
            continue;
        }
        if (blanco) r += u' ';
        blanco = false;
        r += c;
    }
    return r;
}

namespace {

bool AlleenCijfers(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The place of the hyphen that joins the two players in `t` (blanks of any kind as one
// ordinary blank, none at its ends), or -1.
qsizetype PaarStreepIn(const QString& t) {
    // A hyphen with a blank on both sides wins wherever it stands, so "Anna-Marie de Wit - Jan" is
    // not split inside the first name. The ends of the text count as blanks: "Anna -" is a pair
    // whose second player is still empty.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'-') continue;
        if ((i == 0 || t[i - 1] == u' ') && (i + 1 == t.size() || t[i + 1] == u' ')) return i;
    }
    // A member key joined by a bare hyphen ("100001-100002", "101-Anna de Wit"); a date
    // ("01-12-2026") is no pair.
    if (t.count(u'-') >= 2 && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || c == u'-'; }))
        return -1;
    // Without blanks around it, the first hyphen joins a pair only if one side is all digits.
    // "101-Anna de Wit" gives 3, while "Anna-Marie" gives -1 and stays one name.
    const qsizetype i = t.indexOf(u'-');
    if (i <= 0 || i + 1 == t.size()) return -1;
    const QString links = t.left(i).trimmed(), rechts = t.mid(i + 1).trimmed();
    if (!links.isEmpty() && !rechts.isEmpty() && (AlleenCijfers(links) || AlleenCijfers(rechts))) return i;
    return -1;
}

}  // namespace

std::pair<QString, QString> SplitsPaarNaam(const QString& paarNaam) {
    const QString t = GewoneBlanco(paarNaam);
    const qsizetype i = PaarStreepIn(t);
    // No pair hyphen: the whole text is the first player and the second is empty, which callers
    // use to tell a single name from a pair.
    if (i < 0) return {t, QString()};
    return {t.left(i).trimmed(), t.mid(i + 1).trimmed()};
}

bool HeeftPaarStreep(const QString& paarNaam) { return PaarStreepIn(GewoneBlanco(paarNaam)) >= 0; }

QString PaarNaam(const QString& eerste, const QString& tweede) {
    const QString a = GewoneBlanco(eerste);
    const QString b = GewoneBlanco(tweede);
    // An empty half leaves no loose hyphen behind; the other name stands alone.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + QStringLiteral(" - ") + b;
}

bool EindigtOpApostrof(const QString& deel) {
    return !deel.isEmpty() && (deel.back() == u'\'' || deel.back() == QChar(0x2019));
}

QString VoegNaamSamen(const QStringList& delen) {
    QString r;
    for (const QString& deel : delen) {
        const QString d = GewoneBlanco(deel);
        if (d.isEmpty()) continue;
        // No space after an apostrophe, so "d'" and "Ancona" give "d'Ancona"; "'t" ends in a
        // letter and does get its space.
        if (!r.isEmpty() && !EindigtOpApostrof(r)) r += u' ';
        r += d;
    }
    return r;
}

bool Naamdelen::leeg() const {
    return GewoneBlanco(voornaam).isEmpty() && GewoneBlanco(tussenvoegsel).isEmpty() &&
           GewoneBlanco(achternaam).isEmpty();
}

QString VolleNaam(const Naamdelen& d) { return VoegNaamSamen({d.voornaam, d.tussenvoegsel, d.achternaam}); }

QString KorteNaam(const Naamdelen& d) {
    // Without a surname the first name has to stay, or nothing would be left to show.
    if (GewoneBlanco(d.achternaam).isEmpty()) return VoegNaamSamen({d.voornaam, d.tussenvoegsel});
    return VoegNaamSamen({d.tussenvoegsel, d.achternaam});
}

Naamdelen NaamdelenUitLedenregel(const QStringList& velden) {
    // value() gives an empty string for a field past the end, so a line that is too short yields
    // empty parts instead of failing.
    return {GewoneBlanco(velden.value(3)), GewoneBlanco(velden.value(4)), GewoneBlanco(velden.value(5))};
}

namespace {

// The words that begin a surname as its infix, in small letters.
bool IsTussenvoegselWoord(const QString& woord) {
    static const QStringList kWoorden = {
        QStringLiteral("van"), QStringLiteral("de"),  QStringLiteral("der"),  QStringLiteral("den"),
        QStringLiteral("het"), QStringLiteral("'t"),  QStringLiteral("\u2019t"), QStringLiteral("te"),
        QStringLiteral("ter"), QStringLiteral("ten"), QStringLiteral("'s"),   QStringLiteral("in"),
        QStringLiteral("op"),  QStringLiteral("aan"), QStringLiteral("bij"),  QStringLiteral("uit"),
        QStringLiteral("voor"), QStringLiteral("onder"), QStringLiteral("over"), QStringLiteral("la"),
        QStringLiteral("le"),  QStringLiteral("les"), QStringLiteral("du"),   QStringLiteral("da"),
        QStringLiteral("das"), QStringLiteral("dos"), QStringLiteral("di"),   QStringLiteral("del"),
        QStringLiteral("della"), QStringLiteral("des"), QStringLiteral("von"), QStringLiteral("vom"),
        QStringLiteral("zu"),  QStringLiteral("zum"), QStringLiteral("zur"),  QStringLiteral("d'"),
        QStringLiteral("l'"),
    };
    // Capitals are ignored here, so "Van" matches as well; NaamdelenUitTekst decides what a
    // capital means at the start of a name.
    return kWoorden.contains(woord.toLower());
}

// A word that joins an infix to the surname after it: "Oosterhout-van".
bool EindigtOpTussenvoegsel(const QString& woord) {
    const qsizetype streep = woord.lastIndexOf(u'-');
    return streep > 0 && streep + 1 < woord.size() && IsTussenvoegselWoord(woord.mid(streep + 1));
}

}  // namespace

Naamdelen NaamdelenUitTekst(const QString& naam) {
    const QString t = GewoneBlanco(naam);
    if (t.isEmpty()) return {};
    // Text that opens with a bracket or hyphen is not taken apart; it is kept whole in the surname
    // field, so that no piece of it is lost in the short forms.
    if (t.startsWith(u'(') || t.startsWith(u'-')) return {QString(), QString(), t};
    const QStringList w = t.split(u' ');
    const qsizetype n = w.size();
    // The first infix that has a surname after it. A capital infix as the first word
    // ("Van den Berg", "De Vries") makes the whole text the surname.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (!IsTussenvoegselWoord(w[i])) continue;
        if (i == 0 && w[i].front().isUpper()) return {QString(), QString(), t};
        // Takes in the whole run of infix words but leaves at least one word for the surname. For
        // "Anna van der Berg" i is 1 and j ends at 3, giving "Anna", "van der" and "Berg".
        qsizetype j = i;
        while (j + 1 < n && IsTussenvoegselWoord(w[j])) ++j;
        return {w.mid(0, i).join(u' '), w.mid(i, j - i).join(u' '), w.mid(j).join(u' ')};
    }
    // No infix found: the last word is the surname, also when it is the only word. It grows to the
    // left over a word such as "Oosterhout-van", so "Anna Oosterhout-van Dijk" keeps
    // "Oosterhout-van Dijk" together.
    qsizetype begin = n - 1;
    while (begin > 0 && EindigtOpTussenvoegsel(w[begin - 1])) --begin;
    return {w.mid(0, begin).join(u' '), QString(), w.mid(begin).join(u' ')};
}

namespace {

// "van der Berg" -> "vd Berg", "van Dam" -> "v Dam": the infixes as the short lists write them.
QString KortTussenvoegsel(const QString& tussenvoegsel) {
    // The added space lets the patterns, which all end in one, match the last word too. The bare
    // "van " must be replaced last: done first, it would turn "van der " into "v der " and the
    // longer patterns would no longer match.
    QString t = GewoneBlanco(tussenvoegsel) + u' ';
    t.replace(QLatin1String("van den "), QLatin1String("vd "));
    t.replace(QLatin1String("van der "), QLatin1String("vd "));
    t.replace(QLatin1String("van de "), QLatin1String("vd "));
    t.replace(QLatin1String("van "), QLatin1String("v "));
    return t.trimmed();
}

}  // namespace

QString AfgekorteNaam(const Naamdelen& d) {
    if (GewoneBlanco(d.achternaam).isEmpty()) return KorteNaam(d);
    return VoegNaamSamen({KortTussenvoegsel(d.tussenvoegsel), d.achternaam});
}

namespace {

const Tekstmaat& Tekens() {
    static const Tekstmaat maat = [](const QString& s) { return static_cast<double>(s.size()); };
    return maat;
}

}  // namespace

QString KnipNaam(const QString& naam, double ruimte, const Tekstmaat& maat, const QString& teken) {
    // A text of one character is returned even when it is too wide, since there is nothing left to
    // cut.
    if (maat(naam) <= ruimte || naam.size() <= 1) return naam;
    QString t = naam;
    while (t.size() > 1) {
        t.chop(1);
        // The trimmed copy is what gets measured and returned, so the mark never follows a blank
        // or hyphen while another character remains. With "." as mark and room for 6 characters,
        // "Anna de Wit" becomes "Anna.".
        QString kaal = t;
        while (kaal.size() > 1 && (IsBlanco(kaal.back()) || kaal.back() == u'-')) kaal.chop(1);
        if (maat(kaal + teken) <= ruimte) return kaal + teken;
    }
    // Not even one character and the mark fit; they are returned all the same, so the result can
    // be wider than the space.
    return t + teken;
}

QString KnipPaarHelften(const QString& eerste, const QString& tweede, double ruimte, const Tekstmaat& maat,
                        const QString& teken, const QString& tussen) {
    if (eerste.isEmpty()) return KnipNaam(tweede, ruimte, maat, teken);
    if (tweede.isEmpty()) return KnipNaam(eerste, ruimte, maat, teken);
    const QString heel = eerste + tussen + tweede;
    if (maat(heel) <= ruimte) return heel;
    const double rest = ruimte - maat(tussen);
    // Each name may claim half of what the separator leaves, and a name that needs less passes the
    // remainder on. With 20 characters, rest is 17 and helft 8.5: a first name of 5 leaves 12 for
    // the second.
    const double helft = rest / 2.0;
    const double a = maat(eerste), b = maat(tweede);
    if (a <= helft) return eerste + tussen + KnipNaam(tweede, rest - a, maat, teken);
    if (b <= helft) return KnipNaam(eerste, rest - b, maat, teken) + tussen + tweede;
    const QString ka = KnipNaam(eerste, helft, maat, teken);
    // Measures the first name as it was really cut, because trimming can leave it narrower than
    // its half; the second gets that difference.
    return ka + tussen + KnipNaam(tweede, rest - maat(ka), maat, teken);
}

QString Voorletters(const QString& voornaam) {
    QString r;
    QString woord;
    const auto sluit = [&r, &woord] {
        if (woord.isEmpty()) return;
        // A word with a point already consists of initials and is kept, with a closing point if it
        // lacks one: "J.P" becomes "J.P.". Otherwise the first letter is taken, with capital "IJ"
        // as one letter; "Anna-Marie" gives "A.M.".
        if (woord.contains(u'.')) {
            r += woord;
            if (!woord.endsWith(u'.')) r += u'.';
        } else if (woord.size() >= 2 && woord.startsWith(QLatin1String("IJ"))) {
            r += QLatin1String("IJ.");
        } else {
            r += woord.front().toUpper();
            r += u'.';
        }
        woord.clear();
    };
    for (QChar c : GewoneBlanco(voornaam)) {
        if (c == u' ' || c == u'-') sluit();
        else woord += c;
    }
    // The last word has no separator after it, so it is closed here.
    sluit();
    return r;
}

QString KortsteTussenvoegsel(const QString& tussenvoegsel) {
    const QString t = GewoneBlanco(tussenvoegsel);
    // A capital marks an infix that was written on purpose as part of the name, and it is left as
    // it is.
    if (t.isEmpty() || t.front().isUpper()) return t;
    const QStringList woorden = t.split(u' ');
    const auto apostrof = [](const QString& w) { return w.startsWith(u'\'') || w.startsWith(QChar(0x2019)) || EindigtOpApostrof(w); };
    if (woorden.size() == 1) return apostrof(t) || t.size() <= 2 ? t : t.left(1);
    // The words' first letters joined ("vd", "dl"); a word with an apostrophe whole, apart.
    QString r;
    bool letters = false;
    for (const QString& w : woorden) {
        const bool heel = apostrof(w);
        // Letters are joined to letters, but a word kept whole is set apart on either side: "van
        // der" gives "vd", "van 't" gives "v 't".
        if (!r.isEmpty() && (heel || !letters) && !EindigtOpApostrof(r)) r += u' ';
        r += heel ? w : w.left(1);
        letters = !heel;
    }
    return r;
}

QStringList NaamVormen(const Naamdelen& d, bool kort) {
    const QString achter = GewoneBlanco(d.achternaam);
    if (achter.isEmpty()) {
        const QString heel = kort ? KorteNaam(d) : VolleNaam(d);
        // Without a surname there is nothing to shorten in steps; the same text fills each place,
        // so callers can still index the list and take its last entry.
        return {heel, heel, heel, heel};
    }
    const QString voor = kort ? QString() : GewoneBlanco(d.voornaam);
    const QString letters = voor.isEmpty() ? QString() : Voorletters(voor);
    const QString tv = GewoneBlanco(d.tussenvoegsel);
    const QString afgekort = AfgekorteNaam(d);
    const QString kortst = VoegNaamSamen({KortsteTussenvoegsel(tv), achter});
    // The forms run from long to short, and neighbours may be equal. "Anna", "op den", "Berg"
    // gives "Anna op den Berg", twice "A. op den Berg", then "A. od Berg". The short list has
    // three entries, without first name or initials.
    if (kort) return {KorteNaam(d), afgekort, kortst};
    return {VolleNaam(d), VoegNaamSamen({letters, tv, achter}), VoegNaamSamen({letters, afgekort}),
            VoegNaamSamen({letters, kortst})};
}

QStringList PaarNaamVormen(const Naamdelen& eerste, const Naamdelen& tweede, bool kort) {
    const QStringList a = NaamVormen(eerste, kort), b = NaamVormen(tweede, kort);
    // With "kort" a player without a surname has four forms and another three, so the shorter list
    // sets the limit.
    const qsizetype n = std::min(a.size(), b.size());
    QStringList uit{PaarNaam(a[0], b[0])};
    const auto voeg = [&uit](const QString& t) {
        // Steps that change nothing would repeat the previous text; only a text that differs from
        // the last one is added.
        if (uit.back() != t) uit << t;
    };
    for (qsizetype s = 1; s < n; ++s) {
        // The longer of the two gives way first.
        if (a[s - 1].size() >= b[s - 1].size()) voeg(PaarNaam(a[s], b[s - 1]));
        else voeg(PaarNaam(a[s - 1], b[s]));
        voeg(PaarNaam(a[s], b[s]));
    }
    return uit;
}

namespace {

// Where the surname's own letters begin in it: after an infix written onto it ("d'Ancona").
qsizetype EigenBegin(const QString& achternaam) {
    const qsizetype a = achternaam.indexOf(u'\''), b = achternaam.indexOf(QChar(0x2019));
    // Takes the earlier of the straight and the curly apostrophe. Only one after the first or
    // second letter, with text behind it, counts as an infix: "d'Ancona" gives 2, a surname
    // without one gives 0.
    const qsizetype p = a >= 0 && (b < 0 || a < b) ? a : b;
    return p >= 1 && p <= 2 && p + 1 < achternaam.size() ? p + 1 : 0;
}

// A player's last form cut to `ruimte`: at the end of the surname, while a letter of it stays;
// else without the initials (the infix shortest), and at last the surname alone, cut.
QString KnipSpeler(const Naamdelen& d, const QString& vorm, double ruimte, const Tekstmaat& maat,
                   const QString& teken) {
    const QString achter = GewoneBlanco(d.achternaam);
    const auto houdtAchternaam = [&](const QString& v) {
        const QString k = KnipNaam(v, ruimte, maat, teken);
        if (k == v || achter.isEmpty() || !v.endsWith(achter)) return k;
        // The cut is accepted only if it reaches past the start of the surname's own letters; an
        // empty result means it did not. With "." as mark, "A. vd Berg" in 8 characters gives "A.
        // vd B.", which keeps one letter. In 7 it would be "A. vd.", so the next form, "vd Berg",
        // is tried and fits.
        const qsizetype begin = v.size() - achter.size() + EigenBegin(achter);
        return k.size() - teken.size() > begin ? k : QString();
    };
    for (const QString& v : {vorm, VoegNaamSamen({KortsteTussenvoegsel(d.tussenvoegsel), achter})}) {
        const QString k = houdtAchternaam(v);
        if (!k.isEmpty()) return k;
    }
    return KnipNaam(achter.isEmpty() ? vorm : achter, ruimte, maat, teken);
}

}  // namespace

QString PasNaam(const Naamdelen& d, double ruimte, const Tekstmaat& maat, const QString& teken, bool kort) {
    const QStringList vormen = NaamVormen(d, kort);
    for (const QString& v : vormen)
        if (maat(v) <= ruimte) return v;
    // Nothing fits whole, so the shortest form is the one to be cut.
    return KnipSpeler(d, vormen.back(), ruimte, maat, teken);
}

QString PasPaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, double ruimte, const Tekstmaat& maat,
                    const QString& teken, bool kort) {
    for (const QString& v : PaarNaamVormen(eerste, tweede, kort))
        if (maat(v) <= ruimte) return v;
    // From here the space is divided as in KnipPaarHelften, but each half goes through KnipSpeler,
    // so that cutting spares the surname rather than the initials.
    const QString a = NaamVormen(eerste, kort).back(), b = NaamVormen(tweede, kort).back();
    if (a.isEmpty()) return KnipSpeler(tweede, b, ruimte, maat, teken);
    if (b.isEmpty()) return KnipSpeler(eerste, a, ruimte, maat, teken);
    const QString tussen = QStringLiteral(" - ");
    const double rest = ruimte - maat(tussen);
    const double helft = rest / 2.0;
    const double ba = maat(a), bb = maat(b);
    if (ba <= helft) return a + tussen + KnipSpeler(tweede, b, rest - ba, maat, teken);
    if (bb <= helft) return KnipSpeler(eerste, a, rest - bb, maat, teken) + tussen + b;
    const QString ka = KnipSpeler(eerste, a, helft, maat, teken);
    return ka + tussen + KnipSpeler(tweede, b, rest - maat(ka), maat, teken);
}

bool IsSpelersnaam(const QString& tekst) {
    const QString t = GewoneBlanco(tekst);
    if (t.isEmpty() || t.startsWith(u'(') || t.startsWith(u'-')) return false;
    for (QChar c : t)
        if (c.isDigit()) return false;
    const Naamdelen d = NaamdelenUitTekst(t);
    // A surname part without a letter, such as a row of points, is no player's name.
    return std::any_of(d.achternaam.begin(), d.achternaam.end(), [](QChar c) { return c.isLetter(); });
}

QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede) {
    return PaarNaam(KorteNaam(eerste), KorteNaam(tweede));
}

QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, double ruimte, const Tekstmaat& maat,
                      const QString& teken) {
    return PasPaarNaam(eerste, tweede, ruimte, maat, teken, true);
}

QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, int tekens) {
    return KortePaarNaam(eerste, tweede, tekens, Tekens());
}

QString KortePaarNaam(const QString& paarNaam) {
    const auto [a, b] = SplitsPaarNaam(paarNaam);
    // A single name is returned whole, only its blanks tidied; just a pair is reduced to surnames:
    // "Anna de Wit - Jan van Dam" becomes "de Wit - van Dam".
    if (b.isEmpty()) return a;
    return KortePaarNaam(NaamdelenUitTekst(a), NaamdelenUitTekst(b));
}

QString KortePaarNaam(const QString& paarNaam, double ruimte, const Tekstmaat& maat, const QString& teken) {
    const auto [a, b] = SplitsPaarNaam(paarNaam);
    // A single name is cut at its end as plain text, without trying shorter forms first.
    if (b.isEmpty()) return KnipNaam(a, ruimte, maat, teken);
    return KortePaarNaam(NaamdelenUitTekst(a), NaamdelenUitTekst(b), ruimte, maat, teken);
}

QString KortePaarNaam(const QString& paarNaam, int tekens) { return KortePaarNaam(paarNaam, tekens, Tekens()); }

namespace {

// One character in its sorting form: small, without accents; letters that carry a stroke
// or are joined as their base letters.
void VoegSorteerTekenToe(QString& r, QChar c) {
    // Unicode does not decompose these letters, so normalizing leaves them whole and they need
    // their own base letters here.
    switch (c.unicode()) {
    case 0x00D8: case 0x00F8: r += u'o'; return;                  // Ø ø
    case 0x0141: case 0x0142: r += u'l'; return;                  // Ł ł
    case 0x0110: case 0x0111: case 0x00D0: case 0x00F0: r += u'd'; return;   // Đ đ Ð ð
    case 0x0126: case 0x0127: r += u'h'; return;                  // Ħ ħ
    case 0x0166: case 0x0167: r += u't'; return;                  // Ŧ ŧ
    case 0x0131: r += u'i'; return;                               // ı
    case 0x00DF: r += QLatin1String("ss"); return;                // ß
    case 0x00C6: case 0x00E6: r += QLatin1String("ae"); return;   // Æ æ
    case 0x0152: case 0x0153: r += QLatin1String("oe"); return;   // Œ œ
    case 0x00DE: case 0x00FE: r += QLatin1String("th"); return;   // Þ þ
    default: break;
    }
    const QChar::Category k = c.category();
    // After decomposition an accent is a separate character; dropping it makes "é" sort as "e".
    if (k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing) return;
    r += c.toLower();
}

}  // namespace

QString SorteerVorm(const QString& tekst) {
    // Decomposing must come before the loop, which sees one character at a time and could not take
    // an accent off a composed letter.
    const QString d = GewoneBlanco(tekst).normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(d.size());
    for (QChar c : d) VoegSorteerTekenToe(r, c);
    return r;
}

int VergelijkNederlands(const QString& a, const QString& b) {
    const int v = SorteerVorm(a).compare(SorteerVorm(b));
    if (v != 0) return v;
    // Equal but for case and accents: plain before accented, capital before small.
    const QString ka = GewoneBlanco(a).normalized(QString::NormalizationForm_D);
    const QString kb = GewoneBlanco(b).normalized(QString::NormalizationForm_D);
    // Compares by character code, in which a combining accent comes after the plain letters:
    // "Oberg" stands before "Öberg".
    const int w = ka.compare(kb);
    if (w != 0) return w;
    // Last resort for texts that differ only in blanks or in how accents are stored. The result is
    // 0 only for identical texts, so the order never depends on the input order of different ones.
    return a.compare(b);
}

int VergelijkLeden(const Naamdelen& a, const Naamdelen& b) {
    // The infix counts last, so "van Dam" stands under the D. Accents in the surname are settled
    // before first names are looked at: "Oberg, Zoe" comes before "Öberg, Anna".
    if (const int v = VergelijkNederlands(a.achternaam, b.achternaam)) return v;
    if (const int v = VergelijkNederlands(a.voornaam, b.voornaam)) return v;
    return VergelijkNederlands(a.tussenvoegsel, b.tussenvoegsel);
}

}  // namespace tlm
