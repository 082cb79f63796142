#include "Spelersbestand.h"

#include "Tekst.h"

#include <vector>

namespace tlm {

QStringList PaarItems(const QString& inhoud) {
    QStringList uit;
    ItemLezer lezer(inhoud);
    while (const auto item = lezer.volgende()) {
        QString t = item->trimmed();
        const qsizetype hekje = t.indexOf(u'#');
        if (hekje >= 0) t = t.left(hekje).trimmed();
        if (!t.isEmpty()) uit.append(t);
    }
    return uit;
}

namespace {

// The lines of a file's bytes without their line ends (CR LF or LF).
QList<QByteArray> SbRegels(const QByteArray& b) {
    QList<QByteArray> r = b.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& t : r)
        if (t.endsWith('\r')) t.chop(1);
    return r;
}

bool SbIsCommentaar(const QByteArray& regel) {
    const QByteArray t = regel.trimmed();
    return t.startsWith('#');
}

// The pair code of a pair line ("A01"), upper case; empty for a line that holds none.
QByteArray SbCode(const QByteArray& regel) { return regel.trimmed().left(3).toUpper(); }

}  // namespace

QByteArray MetCommentaarRegels(const QByteArray& oud, const QByteArray& nieuw) {
    // Each comment with the code of the pair line that followed it (empty: none followed).
    struct Commentaar {
        QByteArray regel, voor;
    };
    std::vector<Commentaar> commentaar;
    size_t open = 0;  // comments still waiting for the pair line after them
    for (const QByteArray& r : SbRegels(oud)) {
        if (SbIsCommentaar(r)) {
            commentaar.push_back({r, QByteArray()});
            continue;
        }
        if (r.trimmed().isEmpty()) continue;
        for (; open < commentaar.size(); ++open) commentaar[open].voor = SbCode(r);
    }
    if (commentaar.empty()) return nieuw;
    QByteArray uit;
    std::vector<bool> geschreven(commentaar.size(), false);
    for (const QByteArray& r : SbRegels(nieuw)) {
        const QByteArray code = SbCode(r);
        if (!r.trimmed().isEmpty())
            for (size_t i = 0; i < commentaar.size(); ++i)
                if (!geschreven[i] && !commentaar[i].voor.isEmpty() && commentaar[i].voor <= code) {
                    uit += commentaar[i].regel + "\r\n";
                    geschreven[i] = true;
                }
        uit += r + "\r\n";
    }
    // After the last pair; the empty line the file ends with stays last.
    const bool leegAchteraan = uit.endsWith("\r\n\r\n");
    if (leegAchteraan) uit.chop(2);
    for (size_t i = 0; i < commentaar.size(); ++i)
        if (!geschreven[i]) uit += commentaar[i].regel + "\r\n";
    if (leegAchteraan) uit += "\r\n";
    return uit;
}

}  // namespace tlm
