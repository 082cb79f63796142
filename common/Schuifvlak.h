#pragma once
// A window larger than the smallest screen the programs are made for shows what it holds in a
// scroll area: it can be made as small as that screen, and every control stays within reach by
// scrolling. The window rules give a window its scroll area as it is first shown; a window that
// lays out its controls itself (on a resize) lays them out on its working surface.
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <Qt>

class QScrollArea;
class QWidget;

namespace tlm {

// The smallest screen the programs are made for: 1280 x 720 at 125 %, in the pixels of the
// programs' windows. 1366 x 768 at 125 % (1093 x 614) and both at 100 % are larger.
inline constexpr QSize KleinsteScherm{1024, 576};

// The least size at which the window shows all it holds: the least size of its layout and its
// own; without a layout, its own least size where it has one (a window that lays out its
// controls on a resize gives it), else the room its controls take.
QSize KleinsteMaat(const QWidget* venster);

// True when the window needs a scroll area to fit the smallest screen (or the screen it is on,
// when that is smaller): its least size with a frame does not fit, or its wrapped captions
// need more lines there than its height holds. A message box is fitted by the message layer
// itself, and gets none.
bool HeeftSchuifvlakNodig(const QWidget* venster);

// The height the window's layout needs for its wrapped captions at the width the window gets
// within `ruimBreed` (its own width, at most that); 0 when its layout wraps nothing.
int HoogteVoorRegels(const QWidget* venster, int ruimBreed);

// The frame reckoned with on the smallest screen: the window's own, else a common title bar
// and borders.
QMargins KaderOpKleinsteScherm(const QWidget* venster);

// Moves what the window holds into a scroll area that fills the window: its controls, its
// layout, its least size (the window then shrinks as far as the screen needs); a menu bar stays
// at the top of the window. The window's own size stays what it was. Done once; false when the
// window has a scroll area already or cannot get one.
bool GeefSchuifvlak(QWidget* venster);

// The size `maat` (within the screen's room `ruim`) of a window with a scroll area, widened by a
// scroll bar where the page is cut the other way and the screen has room for it.
QSize MetSchuifbalken(const QWidget* venster, QSize maat, const QSize& ruim);

// Whether the window shows what it holds in such a scroll area.
bool HeeftSchuifvlak(const QWidget* venster);
// That scroll area; nullptr for a window without one.
QScrollArea* SchuifvlakVan(const QWidget* venster);

// The size of the inside of a window with a scroll area at which it shows its page whole, and
// what stands around the page (a menu bar): `natuurlijk` the size its controls ask for (their
// size hint), else the least at which the page needs no scrolling. A window without a scroll
// area: its own size.
QSize MaatZonderSchuiven(const QWidget* venster, bool natuurlijk = true);

// A window with a scroll area grows towards its natural size (MaatZonderSchuiven) as far as
// the room its screen has (its frame taken off), in the directions given; it never shrinks.
// The window rules do it as the window is shown and as its page comes to need more room (a
// choice that shows more controls): the scroll area scrolls only on a screen too small for
// what the window holds. The size given is kept (GegevenMaat).
void GroeiNaarInhoud(QWidget* venster, Qt::Orientations richtingen = Qt::Horizontal | Qt::Vertical);
// GroeiNaarInhoud in the directions in which the page now needs more room than when the window
// was last sized so: what the window rules do once the events of such a change have run.
void GroeiMetInhoud(QWidget* venster);
// The directions in which a window with a scroll area now scrolls (its page needs more room than
// the scroll area has there), as the scroll area decides it; none for a window without one.
Qt::Orientations Schuift(const QWidget* venster);
// The size the window rules last gave a window with a scroll area (invalid when none): a window
// smaller than that was made so by its user, and scrolls on purpose.
QSize GegevenMaat(const QWidget* venster);

// The surface a window lays out its controls on: the page of its scroll area when it has one
// (as large as the window's inside, and never smaller than the window's least size), else the
// window itself. A window whose resize lays out its controls takes this surface's size.
QWidget* Werkvlak(QWidget* venster);
const QWidget* Werkvlak(const QWidget* venster);

// The control at `p` (in the window's coordinates) that a press there hits, as QWidget::childAt
// gives it; the scroll area a window shows its controls in, with its page, is the window's
// background: a press on its free part is one on the window's free background (nullptr).
QWidget* ControlOp(QWidget* venster, const QPoint& p);

}  // namespace tlm
