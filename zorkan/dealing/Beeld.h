#pragma once
// A camera picture addressed in millimetres of the old screen scale: 320 x 240 pixels of
// 0.2645833 mm make 84.667 x 63.5 picture units. A point reads the pixel its position falls
// in; a point outside reads -1. Marks and masks are drawn into the same image.
#include <QImage>

namespace zorkan {

inline constexpr double kMmPerPixel = 0.2645833;
inline constexpr int kBeeldBreedte = 320;
inline constexpr int kBeeldHoogte = 240;

class Beeld {
public:
    Beeld();
    explicit Beeld(const QImage& img);

    float W() const { return static_cast<float>(img_.width() * kMmPerPixel); }
    float Hgt() const { return static_cast<float>(img_.height() * kMmPerPixel); }
    // The colour as a 32-bit value (red low byte, then green, blue in bits 16-23), -1 outside.
    qint32 Point(float x, float y) const;
    void PSet(float x, float y, QRgb kleur);
    // Fills the rectangle between two corners, borders included.
    void Vul(float x1, float y1, float x2, float y2, QRgb kleur);
    const QImage& image() const { return img_; }
    QImage& image() { return img_; }

private:
    bool pixel(float x, float y, int& px, int& py) const;
    QImage img_;
};

// The grey value of a colour as a point read gives it: its blue component; -1 gives 255.
int Kleurwaarde(qint32 kleur);

}  // namespace zorkan
