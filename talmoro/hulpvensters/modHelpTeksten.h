#pragma once
// The texts of the three working-method help windows: lines joined by CR LF, beginning
// with an empty line and a title indented by tabs.

#include <QString>

namespace talmoro::modHelpTeksten {

// 1: the standard way of running a session, 2: ranking, 3: working together with NBB-4.
// Any other number gives an empty text.
QString VulHelpTekst(int nummer);

}  // namespace talmoro::modHelpTeksten
