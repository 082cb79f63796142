#include "Spelersbestand.h"

#include "Tekst.h"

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

}  // namespace tlm
