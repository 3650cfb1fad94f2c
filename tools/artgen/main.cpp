// Build tool: draws the artwork that start-up shows, and the program's icons.
//
//   tonalis_artgen prerender OUT.cpp
//       draws every toolbar button, the two logo tiles and the program icon at
//       device pixel ratios 1 and 2 and writes their pixels as a C++ source
//       that defines PrerenderedArt(), so the program shows them without
//       drawing and without loading the music font; and Qt's toolbar arrows,
//       so that start-up reads no image file; and the start screen's title on
//       its default background, so that start-up loads no face for it.
//   tonalis_artgen icons OUTDIR
//       writes the program icon into the icon theme's layout under OUTDIR:
//       hicolor/NxN/apps/ID.png for every size and hicolor/scalable/apps/ID.svg.
//
// Needs a GUI application for the fonts; run it on the offscreen platform.

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Fonts.h"
#include "app/Wallpaper.h"
#include "resources/Strings.h"
#include "resources/artwork/Artwork.h"
#include "resources/artwork/ArtworkDetail.h"
#include "resources/artwork/ToolbarIcons.h"
#include "settings/ReplaceFile.h"

namespace {

using namespace tonalis::art;

#ifndef TONALIS_APP_ID
#error "TONALIS_APP_ID must be defined by the build"
#endif

bool WriteFile(const QString& path, const std::string& bytes) {
    const tonalis::WriteOutcome out = tonalis::ReplaceFile(path.toStdString(), bytes);
    if (!out.ok()) std::cerr << "tonalis_artgen: cannot write " << path.toStdString() << "\n";
    return out.ok();
}

struct Drawn {
    int id;
    int scale;
    QImage image;
};

std::string FormatName(QImage::Format f) {
    return f == QImage::Format_ARGB32 ? "QImage::Format_ARGB32" : "QImage::Format_RGB32";
}

// A C string literal of `text`.
std::string Literal(const QByteArray& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        }
    }
    return out + "\"";
}

// The start screen's title on its default background, as the program draws
// it, once for each parity of the client's size. Kept only if a client two
// pixels larger each way shows the same pixels one pixel further on, so that
// one picture serves every client of that parity; otherwise the program
// draws the title itself. Returns the source of KeptStartTitle().
std::string KeepStartTitle(std::vector<Drawn>& drawn) {
    const std::string none =
        "}  // namespace\n\nconst KeptTitle* KeptStartTitle() { return nullptr; }\n\nnamespace {\n";
    tonalis::InstallFonts();
    const QString family = tonalis::InstalledFamily(QStringLiteral("Arial"));
    const QString text = QString::fromStdString(tonalis::LoadString(tonalis::kIdsAppTitle));
    const tonalis::Wallpaper wallpaper = tonalis::WallpaperFor(tonalis::kFallbackWallpaper);
    const QRgb background = qRgb(wallpaper.background.r, wallpaper.background.g, wallpaper.background.b);
    const QRgb ink = qRgb(wallpaper.text.r, wallpaper.text.g, wallpaper.text.b);
    constexpr int kPixelSize = 24 * 96 / 72;  // 24 points at 96 dpi
    const auto draw = [&](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(background);
        QPainter p(&image);
        DrawStartTitle(p, image.rect(), family, kPixelSize, QColor(ink), text);
        return image;
    };
    const auto inkBox = [&](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        return box;
    };
    std::string places;
    std::vector<Drawn> titles;
    for (int parity = 0; parity < 4; ++parity) {
        const QSize size(640 + (parity & 1), 480 + parity / 2);
        const QImage image = draw(size);
        const QImage further = draw(size + QSize(2, 2));
        const QRect box = inkBox(image);
        if (box.isEmpty() || inkBox(further) != box.translated(1, 1) ||
            further.copy(box.translated(1, 1)) != image.copy(box)) {
            std::cerr << "tonalis_artgen: the start title does not move by whole pixels; the program draws it\n";
            return none;
        }
        const QImage title = image.copy(box);
        int number = detail::kStartTitleNumbers - parity;
        for (const Drawn& earlier : titles)
            if (earlier.image == title) number = earlier.id;
        if (number == detail::kStartTitleNumbers - parity) titles.push_back({number, 1, title});
        places += "{" + std::to_string(number) + ", " + std::to_string(box.left() - size.width() / 2) + ", " +
                  std::to_string(box.top() - size.height() / 2) + "}, ";
    }
    drawn.insert(drawn.end(), titles.begin(), titles.end());
    return "const KeptTitle kStartTitle = {" + Literal(text.toUtf8()) + ", " + Literal(family.toUtf8()) + ", " +
           std::to_string(kPixelSize) + ", " + std::to_string(background) + "u, " + std::to_string(ink) + "u, {" +
           places + "}};\n\n" +
           "}  // namespace\n\nconst KeptTitle* KeptStartTitle() { return &kStartTitle; }\n\nnamespace {\n";
}

int Prerender(const QString& out) {
    std::vector<Drawn> drawn;
    for (const int scale : {1, 2}) {
        for (const ToolbarImage& image : RegisteredToolbarImages())
            drawn.push_back({detail::PrerenderedToolbarNumber(image.key), scale,
                             ToolbarButton(DrawToolbarStrip({&image, 1}, MusicFontFamily(), scale), 0)});
        for (const BitmapId id : {BitmapId::Logo, BitmapId::LogoNegative})
            drawn.push_back(
                {static_cast<int>(id), scale, RenderDrillBitmap(static_cast<int>(id), MusicFontFamily(), scale)});
        drawn.push_back({detail::kProgramIconId, scale, ProgramIcon(detail::kProgramIconLogical * scale)});
    }
    // Qt's toolbar arrows, from the files its widget library holds (linked
    // for them); without one, the program asks Qt's style for the arrows.
    for (std::size_t n = 0; n < std::size(detail::kToolbarArrowFiles); ++n) {
        const QString file = QLatin1String(detail::kToolbarArrowFolder) + QLatin1String(detail::kToolbarArrowFiles[n]) +
                             QStringLiteral(".png");
        const QImage arrow(file);
        if (arrow.isNull()) {
            std::cerr << "tonalis_artgen: no " << file.toStdString() << "; the style gives that arrow\n";
            continue;
        }
        drawn.push_back(
            {detail::kToolbarArrowNumbers - static_cast<int>(n), 1, arrow.convertToFormat(QImage::Format_ARGB32)});
    }
    const std::string title = KeepStartTitle(drawn);
    std::string src =
        "// Generated by tonalis_artgen; do not edit.\n"
        "#include \"resources/artwork/ArtworkDetail.h\"\n\n"
        "namespace tonalis::art::detail {\n\nnamespace {\n";
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        const QImage& img = drawn[n].image;
        if (img.isNull() || (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)) {
            std::cerr << "tonalis_artgen: picture " << drawn[n].id << " was not drawn\n";
            return 1;
        }
        src += "alignas(4) const unsigned char kPixels" + std::to_string(n) + "[] = {";
        int column = 0;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = img.constScanLine(y);
            for (int x = 0; x < img.width() * 4; ++x) {
                if (column++ % 24 == 0) src += "\n";
                src += std::to_string(line[x]);
                src += ',';
            }
        }
        src += "\n};\n";
    }
    src += "\n" + title;
    src += "\nconst Prerendered kTable[] = {\n";
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        const QImage& img = drawn[n].image;
        src += "    {" + std::to_string(drawn[n].id) + ", " + std::to_string(drawn[n].scale) + ", " +
               std::to_string(img.width()) + ", " + std::to_string(img.height()) + ", " + FormatName(img.format()) +
               ", kPixels" + std::to_string(n) + "},\n";
    }
    src +=
        "};\n\n}  // namespace\n\n"
        "std::span<const Prerendered> PrerenderedArt() { return kTable; }\n\n"
        "}  // namespace tonalis::art::detail\n";
    return WriteFile(out, src) ? 0 : 1;
}

int Icons(const QString& outDir) {
    const QString name = QStringLiteral(TONALIS_APP_ID);
    for (const int px : kProgramIconSizes) {
        const QString dir = outDir + QStringLiteral("/hicolor/%1x%1/apps").arg(px);
        if (!QDir().mkpath(dir)) {
            std::cerr << "tonalis_artgen: cannot create " << dir.toStdString() << "\n";
            return 1;
        }
        QByteArray png;
        {
            QImage icon = ProgramIcon(px);
            icon.setText(QStringLiteral("Software"), QStringLiteral("tonalis_artgen"));
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!icon.save(&buffer, "PNG")) return 1;
        }
        if (!WriteFile(dir + QLatin1Char('/') + name + QStringLiteral(".png"), png.toStdString())) return 1;
    }
    const QString scalable = outDir + QStringLiteral("/hicolor/scalable/apps");
    if (!QDir().mkpath(scalable)) return 1;
    if (MusicFontFamily().isEmpty()) std::cerr << "tonalis_artgen: no music font; the SVG icon has no clef\n";
    return WriteFile(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"), ProgramIconSvg().toStdString()) ? 0
                                                                                                                  : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("prerender")) return Prerender(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("icons")) return Icons(args[1]);
    std::cerr << "usage: tonalis_artgen prerender OUT.cpp\n"
                 "       tonalis_artgen icons OUTDIR\n";
    return 2;
}
