#pragma once
// Webkalo's small explanation windows: the playing-day window's hints ("Aanwijzingen"), the
// partner file's explanation and the example of the site's folder structure.

class QDialog;
class QLabel;
class QString;
class QWidget;

namespace webkalo {

// A word-wrapping text line of Webkalo's windows, bold when asked.
QLabel* WkLabel(const QString& tekst, QWidget* ouder, bool vet = false);

// "Toelichting voor dit scherm": the steps of the playing-day window, placed 200 twips in
// from `venster`'s left and 200 above its bottom.
QDialog* MaakHelp2(QWidget* venster);
// "Partnerbestand": the explanation of the fixed partners, in a light yellow text box.
QDialog* MaakHelpPartner(QWidget* venster);
// "Voorbeeld Sitestructuur": two pictures of the site's folders, the rights to set and "Terug".
QDialog* MaakSitestructuur(QWidget* ouder);

}  // namespace webkalo
