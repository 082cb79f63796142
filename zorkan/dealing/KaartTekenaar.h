#pragma once
// Draws the index of a card (suit symbol and rank letter) as the camera of the simulated
// machine sees it, for each of the four card sets: the print lies where the recognition
// looks for it, dark where the set's sample points must be dark and light where they must
// be light. Also the frames the demo and the tests read from image files are made with it.
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <QString>
#include <map>
#include <vector>

namespace zorkan {
struct KaartType;

class KaartTekenaar {
public:
    // The card type must be active (its lists parsed); kaartsoortNr 1..4.
    explicit KaartTekenaar(const KaartType& kt);
    // The frame of the camera for a card code ("S10", "HV"); a plain light frame for an
    // empty or unknown code.
    QImage Frame(const QString& kaartCode);
    // The same card drawn into the part of a camera frame that the frame correction
    // stretches over the whole picture (frame pixels).
    QImage FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect);

private:
    struct Stip {
        float x, y;
    };
    // What a card gets beyond its own sample points: dots that keep another suit or a lower
    // rank from matching, and the start of the heights tried for the letter's strokes.
    struct Aanvulling {
        std::vector<Stip> symbool, letter;
        int streep = 0;
    };
    QImage teken(int kleur, int rang, const Aanvulling& aanvulling, const QTransform& naarFrame = QTransform()) const;
    const KaartType& kt_;
    std::map<QString, QImage> cache_;
    std::map<QString, Aanvulling> aanvullingen_;
};

// A card code's suit code (16..19) and rank (2..14); false for no card code.
bool KaartCodeDelen(const QString& code, int& kleur, int& rang);

}  // namespace zorkan
