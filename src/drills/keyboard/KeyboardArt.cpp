// The keyboard (139): 29 white keys of 24 pixels from C2 to C6 with the black
// keys over their upper 81 rows, drawn in four of the sixteen VGA colours.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <QPainter>

namespace tonalis::art::detail {

namespace {

constexpr int kWidth = 697;
constexpr int kHeight = 128;
constexpr int kKeys = 29;
constexpr int kPitch = 24;
constexpr int kBlackBottom = 80;  // the black keys' lower outline
// The black keys of an octave from its C, left and right columns inclusive.
constexpr int kBlackSpans[5][2] = {{15, 29}, {43, 57}, {87, 101}, {113, 127}, {139, 153}};

const QColor kWhite(255, 255, 255);
const QColor kShade(128, 128, 128);

QImage Keyboard(const QString&, qreal dpr) {
    QImage img = GreyCanvas({kWidth, kHeight}, dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, kWidth, kHeight), QColor(kInk));
    for (int i = 0; i < kKeys; ++i) {
        const int x = kPitch * i;
        p.fillRect(QRect(x + 1, 1, kPitch - 1, kHeight - 2), kWhite);
        // Shaded bottom corners, below the key discs.
        p.fillRect(QRect(x + 1, kHeight - 4, 2, 3), kShade);
        p.fillRect(QRect(x + kPitch - 2, kHeight - 4, 2, 3), kShade);
    }
    for (int octave = 0; octave * 168 < kWidth; ++octave) {
        for (const auto& span : kBlackSpans) {
            const int left = octave * 168 + span[0];
            if (left >= kWidth) break;
            // The last one is cut by the keyboard's right edge.
            const int right = std::min(octave * 168 + span[1], kWidth - 1);
            p.fillRect(QRect(QPoint(left, 0), QPoint(right, kBlackBottom)), QColor(kInk));
            p.setPen(kShade);
            p.drawLine(left + 2, 1, left + 2, kBlackBottom - 3);
            if (right - left > 6) p.drawLine(right - 2, 1, right - 2, kBlackBottom - 3);
            p.drawLine(left + 2, kBlackBottom - 3, std::max(left + 2, right - 2), kBlackBottom - 3);
        }
    }
    return img;
}

const FamilyBitmap kBitmaps[] = {
    {bmp::kKeyboard, {kWidth, kHeight}, Keyboard},
};

// The family's pictures join the lookup as the program starts.
[[maybe_unused]] const bool kJoined = AddFamilyBitmaps(kBitmaps);

}  // namespace

}  // namespace tonalis::art::detail
