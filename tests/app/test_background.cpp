/*
 * Checks the window background by painting it into images in memory and reading the pixels back.
 * Settings choose what is painted: the tests drive plain colours with a title, the two logo tiles
 * and, through value 10, a BMP file that is tiled or stretched. The Paint helpers run
 * PaintBackground over a magenta image and return the result, with a new BmpCache or one the
 * caller keeps between paints. The BmpFile fixture writes good and broken files into a temporary
 * folder and builds the settings that point at them. Expected pictures come from exact colours,
 * from the source bitmap or from a second drawing made by Qt.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>

#include "app/BackgroundView.h"
#include "app/Fonts.h"
#include "resources/BitmapIds.h"
#include "resources/Strings.h"
#include "resources/artwork/Artwork.h"
#include "settings/QtProfileStore.h"
#include "settings/Settings.h"

namespace tonalis {
namespace {

// The caller owns the cache, so a test can paint several times through one cache and then read its
// decodeCount(). At 96 dpi a 24-point title is 24 * 96 / 72 = 32 pixels high, the size the title
// tests below rely on.
QImage Paint(const Settings& s, QSize size, BmpCache& cache) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything left unpainted shows
    QPainter p(&image);
    PaintBackground(p, image.rect(), s, cache, 96);
    return image;
}

// A new cache for each call keeps a bitmap decoded for one paint from serving the next.
QImage Paint(const Settings& s, QSize size = {400, 200}) {
    BmpCache cache;
    return Paint(s, size, cache);
}

// The box of the pixels that are not the background colour.
QRect InkBox(const QImage& image, QRgb background) {
    // The box starts null, and uniting a null QRect with a pixel gives just that pixel. An image
    // wholly in the background colour therefore returns an empty box, which callers must check
    // before using its centre.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

// Values 2 to 9 are the plain colours, with black text on white and white text on the others.
// Value 42 names no background and must look like value 6, white on navy.
TEST(Background, ColoursWithTheTitleCentredOnOneLine) {
    struct Case {
        int value;
        QRgb background, text;
    } cases[] = {
        {2, qRgb(255, 255, 255), qRgb(0, 0, 0)},     {3, qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {4, qRgb(128, 0, 0), qRgb(255, 255, 255)},   {5, qRgb(0, 128, 0), qRgb(255, 255, 255)},
        {6, qRgb(0, 0, 128), qRgb(255, 255, 255)},   {7, qRgb(0, 128, 128), qRgb(255, 255, 255)},
        {8, qRgb(128, 0, 128), qRgb(255, 255, 255)}, {9, qRgb(128, 128, 0), qRgb(255, 255, 255)},
        {42, qRgb(0, 0, 128), qRgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        Settings s;
        s.WallpaperBitmap = c.value;
        // Two sizes show that the title's place follows the window: its centre has to move from
        // about (200, 100) to about (350, 250).
        for (const QSize size : {QSize(400, 200), QSize(700, 500)}) {
            const QImage image = Paint(s, size);
            EXPECT_EQ(image.pixel(0, 0), c.background) << c.value;
            EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), c.background) << c.value;
            const QRect ink = InkBox(image, c.background);
            ASSERT_FALSE(ink.isEmpty()) << c.value;
            // One line of 24-point text (32 pixels at 96 dpi), in the middle.
            EXPECT_LT(ink.height(), 40) << c.value;
            EXPECT_NEAR(ink.center().x(), size.width() / 2, 3) << c.value;
            EXPECT_NEAR(ink.center().y(), size.height() / 2, 4) << c.value;
            // Antialiased edges are blends of both colours and do not count here. More than 200
            // pixels of the exact text colour prove solid strokes in the right colour, not just
            // some ink.
            int textPixels = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x) textPixels += image.pixel(x, y) == c.text;
            EXPECT_GT(textPixels, 200) << c.value;
        }
    }
}

// The title's face is named by what is installed, and draws exactly as the
// face it stands for.
TEST(Background, TheTitlesInstalledFamilyDrawsAsTheFamilyItStandsFor) {
    // The fonts have to be in place before the families are listed. With an empty list, value(0)
    // gives an empty name, which the next check turns into a failure.
    InstallFonts();
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    // The first substitute is not installed either, so the lookup has to go on to the second one.
    // Substitutions are kept for the whole process, which is why the names are invented ones that
    // no other drawing uses.
    QFont::insertSubstitution(QStringLiteral("Tonalis Missing Face"), QStringLiteral("Tonalis Other Missing Face"));
    QFont::insertSubstitution(QStringLiteral("Tonalis Missing Face"), installed);
    const struct {
        QString family;
        QString drawnIn;
    } cases[] = {
        {installed, installed},
        {QStringLiteral("Tonalis Missing Face"), installed},
        {QStringLiteral("Tonalis Unknown Face"), QStringLiteral("Tonalis Unknown Face")},
    };
    // An installed family is returned as it is, a missing one gives way to its first installed
    // substitute, and one without substitutes keeps its own name.
    for (const auto& c : cases) EXPECT_EQ(InstalledFamily(c.family), c.drawnIn) << c.family.toStdString();

    // Text, size, colours and antialiasing are the same for both calls, so any pixel that differs
    // comes from the family name alone.
    const auto draw = [](const QString& family) {
        QImage image(400, 60, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 128));
        QPainter p(&image);
        QFont font(family);
        font.setPixelSize(32);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Tonalis Music Drills"));
        return image;
    };
    EXPECT_EQ(draw(InstalledFamily(QStringLiteral("Arial"))), draw(QStringLiteral("Arial")));
}

// The default background's title is the build's picture; it must be exactly
// what Qt draws for that client, whatever its size, and is not used where it
// would not be.
TEST(Background, TheDefaultTitleIsTheBuildsPictureOfWhatQtDraws) {
    InstallFonts();
    const QString title = QString::fromStdString(LoadTextUtf8(kIdsAppTitle));
    const QString family = InstalledFamily(QStringLiteral("Arial"));
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb white = qRgb(255, 255, 255);
    // The size is in logical pixels and the image holds size * ratio real ones: 400 x 200 at ratio
    // 2 is an 800 x 400 image. The ratio is set before the painter starts, so the same rectangle
    // and 32-pixel font are scaled up to fill it.
    const auto drawnByQt = [&](QSize size, qreal ratio) {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(navy);
        QPainter p(&image);
        art::DrawStartTitle(p, QRect(QPoint(), size), family, 32, QColor(white), title);
        return image;
    };
    // Every parity and large screens take the build's picture; clients about
    // as narrow as the title may, and where they do it is Qt's picture too.
    const std::vector<QSize> wide = {{800, 537},  {801, 537},   {800, 538}, {801, 538},
                                     {1280, 946}, {1919, 1003}, {301, 99}};
    // Adds 28 widths at three heights, 84 sizes on top of the seven wide ones, to walk pixel by
    // pixel across the widths where the picture begins to fit.
    std::vector<QSize> sizes = wide;
    for (int w = 262; w < 290; ++w)
        for (const int h : {20, 34, 41}) sizes.emplace_back(w, h);
    for (const QSize size : sizes) {
        QImage kept(size, QImage::Format_RGB32);
        kept.fill(navy);
        QPainter p(&kept);
        // The result tells whether the kept picture was drawn. The wide sizes must answer true; a
        // narrow one may decline, and then its untouched image is not compared.
        const bool used = art::DrawKeptStartTitle(p, kept.rect(), family, navy, 32, white, title);
        p.end();
        if (std::find(wide.begin(), wide.end(), size) != wide.end()) {
            EXPECT_TRUE(used) << size.width() << "x" << size.height();
        }
        if (used) {
            EXPECT_EQ(kept, drawnByQt(size, 1)) << size.width() << "x" << size.height();
        }
        // Whichever way PaintBackground takes for this size, the default settings must give the
        // same pixels as Qt's own drawing.
        EXPECT_EQ(Paint(Settings{}, size), drawnByQt(size, 1)) << size.width() << "x" << size.height();
    }

    // Each of these differs from the kept picture in one way.
    struct Painting {
        // With the title and family filled in below, these defaults describe a painting that the
        // kept picture serves. Each refused case changes just one of them.
        QRgb background = qRgb(0, 0, 128);
        int pixelSize = 32;
        QRgb ink = qRgb(255, 255, 255);
        QString text;
        QString face;
        qreal ratio = 1;
        QTransform move;
        bool textAntialiasing = true;
    };
    // Asks only whether the kept picture would be used. The pixels are not looked at, so the image
    // is not filled first.
    const auto keptDraws = [](const Painting& c) {
        QImage image(QSize(400, 200) * c.ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.ratio);
        QPainter p(&image);
        p.setTransform(c.move);
        p.setRenderHint(QPainter::TextAntialiasing, c.textAntialiasing);
        return art::DrawKeptStartTitle(p, QRect(0, 0, 400, 200), c.face, c.background, c.pixelSize, c.ink, c.text);
    };
    Painting kept;
    kept.text = title;
    kept.face = family;
    EXPECT_TRUE(keptDraws(kept));
    // A move by whole pixels leaves every glyph pixel as it was, so the kept picture still fits.
    Painting moved = kept;
    moved.move = QTransform::fromTranslate(3, 4);
    EXPECT_TRUE(keptDraws(moved));
    // Nine copies of the accepted painting, one for each way to differ. A new case needs the count
    // raised as well as a line of its own, because an unchanged copy would be accepted and fail
    // the loop.
    std::vector<Painting> others(9, kept);
    others[0].background = qRgb(128, 0, 0);
    others[1].pixelSize = 40;
    others[2].ink = qRgb(0, 0, 0);
    others[3].text = QStringLiteral("Tonalis Musik");
    others[4].face = QStringLiteral("Tonalis Other Face");
    others[5].ratio = 2;
    others[6].move = QTransform::fromScale(1.5, 1.5);
    // Half a pixel sideways would change the antialiased edges, so this move is refused although
    // the whole-pixel one above is taken.
    others[7].move = QTransform::fromTranslate(0.5, 0);
    others[8].textAntialiasing = false;
    for (std::size_t n = 0; n < others.size(); ++n) EXPECT_FALSE(keptDraws(others[n])) << n;
    // At ratio 2 the title is Qt's own.
    QImage twice(QSize(400, 200) * 2, QImage::Format_RGB32);
    // The 800 x 400 image is painted through PaintBackground in 400 x 200 logical pixels. Since
    // the kept picture is refused at this ratio, the result has to equal Qt's drawing at ratio 2.
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::magenta);
    {
        QPainter p(&twice);
        BmpCache cache;
        PaintBackground(p, QRect(0, 0, 400, 200), Settings{}, cache, 96);
    }
    EXPECT_EQ(twice, drawnByQt({400, 200}, 2));
}

// A window of 150 x 130 holds two whole 64-pixel tiles each way and a cut-off rest. The tile's
// pixel (17, 40) must show again at (81, 40) and at (81, 104).
TEST(Background, LogoTilesRepeatFromTheTopLeftAndClipAtTheEdge) {
    for (const int value : {0, 1}) {
        Settings s;
        s.WallpaperBitmap = value;
        const QImage tile = art::DrillBitmap(value == 0 ? bmp::kLogo : bmp::kLogoNegative);
        ASSERT_EQ(tile.size(), QSize(64, 64));
        const QImage wide = Paint(s, {150, 130});
        for (const QPoint p : {QPoint(0, 0), QPoint(17, 40), QPoint(63, 63)}) {
            EXPECT_EQ(wide.pixel(p), tile.pixel(p));
            EXPECT_EQ(wide.pixel(p + QPoint(64, 0)), tile.pixel(p));
            EXPECT_EQ(wide.pixel(p + QPoint(64, 64)), tile.pixel(p));
        }
        // Narrower than a tile: one tile, clipped.
        const QImage narrow = Paint(s, {40, 30});
        // Comparing two QImages takes in their format too, so the cut-out tile is converted to the
        // RGB32 that Paint returns.
        EXPECT_EQ(narrow, tile.copy(0, 0, 40, 30).convertToFormat(QImage::Format_RGB32));
    }
}

// Gives each test its own temporary folder, removed with its files when the fixture is destroyed,
// and the settings to show a file from it.
class BmpFile : public ::testing::Test {
protected:
    // Only builds the name; nothing is created, so path() also serves for a file that is meant to
    // be missing.
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // A 3 x 2 image: red green blue / white black grey.
    static QImage Sample() {
        QImage image(3, 2, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                                qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(128, 128, 128)};
        // Fills row by row: i = 4 lands at column 1, row 1, the black pixel. Six different colours
        // make a shifted, flipped or swapped picture show up.
        for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
        return image;
    }
    // WallpaperBitmap 10 selects the file as background. The path goes through PathToProfile
    // because the settings hold it as a std::string, not as a QString.
    Settings file(const QString& p, bool stretch = false) const {
        Settings s;
        s.WallpaperBitmap = 10;
        s.BMPFilePath = PathToProfile(p);
        s.StretchImage = stretch;
        return s;
    }
    QTemporaryDir dir_;
};

TEST_F(BmpFile, TiledOrStretched) {
    const QString p = path("wall.bmp");
    ASSERT_TRUE(Sample().save(p, "BMP"));
    // Seven by five is no multiple of three by two, so the last column and row show cut tiles.
    // Pixel (5, 3), for example, must be the sample's (2, 1), grey.
    const QImage tiled = Paint(file(p), {7, 5});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(tiled.pixel(x, y), Sample().pixel(x % 3, y % 2)) << x << "," << y;

    // Stretched to 30 x 20, each source pixel covers a block of 10 x 10. The three points lie
    // inside the red, green and grey blocks, away from the borders where scaling could blend
    // colours.
    const QImage stretched = Paint(file(p, true), {30, 20});
    EXPECT_EQ(stretched.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(stretched.pixel(15, 5), qRgb(0, 255, 0));
    EXPECT_EQ(stretched.pixel(27, 17), qRgb(128, 128, 128));

    // Larger than the window and not stretched: the top-left part.
    QImage big(500, 400, QImage::Format_RGB32);
    big.fill(qRgb(0, 200, 0));
    // One red pixel marks the corner. If the picture were centred or scaled down, the window's
    // first pixel would not be this pure red.
    big.setPixel(0, 0, qRgb(200, 0, 0));
    const QString bp = path("big.bmp");
    ASSERT_TRUE(big.save(bp, "BMP"));
    const QImage part = Paint(file(bp), {100, 80});
    EXPECT_EQ(part.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(part.pixel(99, 79), qRgb(0, 200, 0));
}

TEST_F(BmpFile, UnreadableFilesShowThePlainDefault) {
    const QString empty = path("empty.bmp");
    QFile(empty).open(QIODevice::WriteOnly);
    const QString png = path("picture.bmp");
    // PNG data under a .bmp name: the contents have to decide, not the ending.
    ASSERT_TRUE(Sample().save(png, "PNG"));
    const QString bmp = path("good.bmp");
    ASSERT_TRUE(Sample().save(bmp, "BMP"));
    const QString truncated = path("truncated.bmp");
    {
        QFile in(bmp);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(truncated);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.read(20));  // the header and no pixels
    }
    const QString text = path("notes.bmp");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text begins with the BMP signature, so a check of the first two bytes alone would
        // let it through.
        f.write("BM but not really a bitmap at all");
    }
    for (const QString& p : {path("missing.bmp"), empty, png, truncated, text, dir_.path(), QString()}) {
        const QImage image = Paint(file(p), {200, 100});
        // The plain default is navy with its title in the middle, so two opposite corners show the
        // background without touching text.
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 128)) << p.toStdString();
        EXPECT_EQ(image.pixel(199, 99), qRgb(0, 0, 128)) << p.toStdString();
    }
}

// A BMP header declaring `width` x `height` pixels of `bits` each, with no
// pixel data behind it.
QByteArray BmpHeader(qint32 width, qint32 height, quint16 bits) {
    // Builds the 14-byte file header and the 40-byte info header, 54 bytes in all. Numbers go in
    // lowest byte first, as BMP wants: put32(54) appends 36 00 00 00 in hex.
    QByteArray b("BM");
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](quint16 v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>(v >> 8));
    };
    put32(0);
    put32(0);
    put32(54);  // file size (unchecked), reserved, pixel offset
    put32(40);
    put32(static_cast<quint32>(width));
    put32(static_cast<quint32>(height));
    put16(1);
    put16(bits);
    // Six zero fields of four bytes complete the info header: 4 + 4 + 4 + 2 + 2 + 24 = 40. Zero
    // compression means plain pixels.
    for (int i = 0; i < 6; ++i) put32(0);
    return b;
}

TEST_F(BmpFile, HostilePathsShowThePlainDefaultWithoutReadingMuch) {
    const QString fifo = path("fifo.bmp");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A painter
    // that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Sparse files of 1 GB: zeros, and a header in front of them declaring
    // a bitmap as large as the file.
    const auto sparse = [&](const char* name, const QByteArray& head) {
        // Growing the file with resize leaves a hole, so the gigabyte takes hardly any disk space.
        // The checks are EXPECT because an ASSERT returns without a value and cannot stand in a
        // lambda that returns one.
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        EXPECT_TRUE(f.resize(qint64{1} << 30));
        return p;
    };
    const QString zeros = sparse("zeros.bmp", {});
    // 16384 * 16384 pixels of 4 bytes are 2^30 bytes, the length the file is given, so the
    // declared size looks believable beside the file's.
    const QString bigHeader = sparse("gigabyte.bmp", BmpHeader(16384, 16384, 32));
    const QString declared = path("declared.bmp");
    {
        QFile f(declared);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This header promises about 12.9 GB of pixels, 65535 * 65535 * 3, while only 4096 bytes
        // follow it.
        f.write(BmpHeader(65535, 65535, 24));
        f.write(QByteArray(4096, '\x55'));
    }
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a named pipe nobody writes", PathToProfile(fifo)},
        {"/dev/zero", "/dev/zero"},
        {"a folder", PathToProfile(dir_.path())},
        {"1 GB of zeros", PathToProfile(zeros)},
        {"1 GB declared 16384 x 16384", PathToProfile(bigHeader)},
        {"65535 x 65535 declared", PathToProfile(declared)},
        {"a path of 64 KiB", std::string(64 * 1024, 'a')},
        {"a path of control bytes", std::string("\x01\x02\x1b[2J\r\n\x7f/\x03.bmp")},
    };
    for (const auto& c : cases) {
        Settings s;
        s.WallpaperBitmap = 10;
        s.BMPFilePath = c.path;
        // Both ways of showing a file are tried, since each has to fall back to the plain default
        // by itself.
        for (const bool stretch : {false, true}) {
            s.StretchImage = stretch;
            const QImage image = Paint(s, {200, 100});
            EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 128)) << c.what;
            EXPECT_EQ(image.pixel(199, 99), qRgb(0, 0, 128)) << c.what;
        }
    }
}

// One pixel as a tile means over two million repeats in a 1920 x 1080 window. The corners and a
// point inside show that all of it is covered.
TEST_F(BmpFile, ATinyImageTilesTheWholeWindow) {
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.setPixel(0, 0, qRgb(9, 99, 199));
    const QString p = path("dot.bmp");
    ASSERT_TRUE(dot.save(p, "BMP"));
    const QImage shown = Paint(file(p), {1920, 1080});
    EXPECT_EQ(shown.pixel(0, 0), qRgb(9, 99, 199));
    EXPECT_EQ(shown.pixel(1919, 1079), qRgb(9, 99, 199));
    EXPECT_EQ(shown.pixel(977, 501), qRgb(9, 99, 199));
}

// The second paint uses another window size and must still reuse the decoded bitmap, so the count
// stays at one.
TEST_F(BmpFile, DecodedOnceUntilTheFileChanges) {
    const QString p = path("wall.bmp");
    ASSERT_TRUE(Sample().save(p, "BMP"));
    BmpCache cache;
    Paint(file(p), {10, 10}, cache);
    Paint(file(p), {20, 10}, cache);
    EXPECT_EQ(cache.decodeCount(), 1);

    // The new picture is 4 x 4 instead of 3 x 2, so the file's length changes along with its
    // contents. The change can be noticed even if both saves carry the same time.
    QImage other(4, 4, QImage::Format_RGB32);
    other.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(other.save(p, "BMP"));
    const QImage shown = Paint(file(p), {10, 10}, cache);
    EXPECT_EQ(cache.decodeCount(), 2);
    EXPECT_EQ(shown.pixel(5, 5), qRgb(10, 20, 30));
}

}  // namespace
}  // namespace tonalis
