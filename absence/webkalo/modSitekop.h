#pragma once
// The site header's logo: the room it may take, how a picture is scaled into it, and how a
// newly chosen picture is stored in the moment folder (one logo there at a time, numbered
// 000001, 000002, ... per extension).

#include "modMaakSript.h"

#include <QRectF>
#include <QString>

namespace webkalo::modSitekop {

// The largest area of the logo at the header's left: a third of the width by the height.
QSize LogoRuimte(const KopInstellingen& kop);

// A picture of w x h scaled into the logo room with margin m: the factor (a small picture
// grows), the picture's place in the logo area and the logo area's new width.
struct LogoMaat {
    double k = 0;
    QRectF beeld;
    double vakBreedte = 0;
};
LogoMaat SchaalLogo(QSize ruimte, int marge, QSize beeld);

// The message for a typed header width outside 500..999; empty when it is good.
QString ControleerBreedte(int breedte);

// The first free name n (six digits) followed by `extensie` (".jpg") in `map`.
QString VolgendeLogonaam(const QString& map, const QString& extensie);

// "Akkoord en opslaan" for the logo. With a new picture: copied under the next free name
// first, and only when that worked the other pictures of the folder are removed (never the
// new one, never the chosen file itself) and `kop.logofile` names it; false when the copy
// failed (the stored logo stays). Without a new picture: with no logo stored the folder's
// pictures go, a stored logo stays. `fout` names the file and the reason of a failure.
[[nodiscard]] bool BewaarLogo(const QString& momentMap, const QString& nieuwBeeld, KopInstellingen& kop,
                              QString* fout = nullptr);

}  // namespace webkalo::modSitekop
