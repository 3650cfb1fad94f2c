// What the build draws ahead for start-up, and the program's icon.

#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <set>

using namespace tonalis;
using namespace tonalis::art;

namespace {

// The pictures kept as pixels are exactly what drawing them now gives, so
// nothing the program shows depends on which of the two it took.
TEST(PrerenderedArt, IsTheDrawingItselfAtRatiosOneAndTwo) {
    std::set<std::pair<int, int>> kept;
    for (const detail::Prerendered& p : detail::PrerenderedArt()) kept.insert({p.id, p.scale});
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        for (const BitmapId id : {BitmapId::Logo, BitmapId::LogoNegative}) {
            SCOPED_TRACE(static_cast<int>(id));
            EXPECT_TRUE(kept.count({static_cast<int>(id), scale}));
            const QImage shown = DrillBitmap(id, scale);
            const QImage drawn = RenderDrillBitmap(static_cast<int>(id), MusicFontFamily(), scale);
            EXPECT_EQ(shown.devicePixelRatio(), scale);
            EXPECT_EQ(shown.format(), drawn.format());
            EXPECT_EQ(shown, drawn);
        }
        EXPECT_TRUE(kept.count({detail::kProgramIconId, scale}));
        const QImage icon = ProgramIcon(64 * scale);
        EXPECT_EQ(icon.devicePixelRatio(), 1);
        EXPECT_EQ(icon.size(), QSize(64 * scale, 64 * scale));
    }
    // Other ratios are drawn at run time.
    const QImage odd = DrillBitmap(BitmapId::Logo, 1.5);
    EXPECT_EQ(odd.size(), QSize(96, 96));
    EXPECT_EQ(odd, RenderDrillBitmap(bmp::kLogo, MusicFontFamily(), 1.5));
}

// A rounded grey square with the logo's black notes, clear at the corners,
// at every size the desktop asks for.
TEST(ProgramIcon, TheLogoOnARoundedSquareAtEverySize) {
    for (const int px : kProgramIconSizes) {
        SCOPED_TRACE(px);
        const QImage icon = ProgramIcon(px);
        ASSERT_EQ(icon.size(), QSize(px, px));
        EXPECT_EQ(icon.format(), QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "corner";
        EXPECT_EQ(qAlpha(icon.pixel(px - 1, px - 1)), 0) << "corner";
        EXPECT_EQ(icon.pixel(px / 2, px / 8 * 7 - 1) | 0xff000000, icon.pixel(px / 2, px / 8 * 7 - 1));
        int dark = 0, opaque = 0;
        for (int y = 0; y < px; ++y)
            for (int x = 0; x < px; ++x) {
                const QRgb c = icon.pixel(x, y);
                opaque += qAlpha(c) == 255;
                dark += qAlpha(c) == 255 && qGray(c) < 96;
            }
        EXPECT_GT(opaque, px * px * 8 / 10);
        EXPECT_GT(dark, px * px / 40) << "the notes and the clef";
        EXPECT_LT(dark, px * px / 3);
    }
    EXPECT_TRUE(ProgramIcon(0).isNull());
}

TEST(ProgramIcon, TheSvgIsWellFormedWithTheNotesAndTheClef) {
    const QByteArray svg = ProgramIconSvg();
    QXmlStreamReader xml(svg);
    int paths = 0;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (root.isEmpty()) root = xml.name().toString();
        if (xml.name() == QLatin1String("path")) {
            ++paths;
            EXPECT_TRUE(xml.attributes().value(QLatin1String("d")).startsWith(QLatin1String("M")));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, QLatin1String("svg"));
    EXPECT_EQ(paths, MusicFontFamily().isEmpty() ? 1 : 2);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 64 64\""));
}

}  // namespace
