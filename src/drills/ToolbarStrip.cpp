/*
 * Chooses a picture for each toolbar button and joins them into one strip per pixel ratio.
 * ToolbarImages walks the button table through PictureOf, and its order fixes the index that
 * ToolbarButtonImage takes. The finished strips stay in a map behind a mutex, since callers share
 * it.
 */
#include "drills/ToolbarStrip.h"

#include <QGuiApplication>

#include <map>
#include <mutex>
#include <utility>

#include "drills/CommandTable.h"
#include "drills/KindTable.h"

namespace tonalis {

namespace {

struct ShellPicture {
    int command;
    int image;
};
constexpr ShellPicture kShellPictures[] = {
    {kCmdNew, art::kNewImage},         {kCmdOpen, art::kOpenImage},         {kCmdSave, art::kSaveImage},
    {kCmdOptions, art::kOptionsImage}, {kCmdHelpContents, art::kHelpImage}, {kCmdExit, art::kExitImage},
};

art::ToolbarImage PictureOf(int command) {
    int key = art::kAnyDrillImage;
    for (const ShellPicture& s : kShellPictures)
        if (s.command == command) key = s.image;
    // A kind's own number becomes the key only once the lookup has found it, so a drill without a
    // picture keeps kAnyDrillImage.
    if (const KindEntry* kind = FindKindCommand(command); kind && art::FindToolbarImage(static_cast<int>(kind->kind)))
        key = static_cast<int>(kind->kind);
    return *art::FindToolbarImage(key);
}

}  // namespace

std::vector<art::ToolbarImage> ToolbarImages() {
    std::vector<art::ToolbarImage> images;
    // Entries with id 0 have no picture and take no index, so an index counts buttons, not table
    // entries.
    for (const MenuEntry& entry : ToolbarButtons())
        if (entry.id != 0) images.push_back(PictureOf(entry.id));
    return images;
}

int ToolbarButtonCount() { return static_cast<int>(ToolbarImages().size()); }

QImage ToolbarStrip(qreal dpr) {
    // Before the application the fonts are out of reach: not worth keeping.
    if (!qGuiApp) return art::ToolbarStrip(ToolbarImages(), dpr);
    static std::mutex mutex;
    static std::size_t kinds = 0;
    static std::map<qreal, QImage> strips;
    std::lock_guard lock(mutex);
    // A strip holds the pictures of the kinds known when it was drawn, so a changed number of
    // kinds empties the map for all ratios.
    if (kinds != Kinds().size()) {
        strips.clear();
        kinds = Kinds().size();
    }
    auto it = strips.find(dpr);
    if (it == strips.end()) it = strips.emplace(dpr, art::ToolbarStrip(ToolbarImages(), dpr)).first;
    return it->second;
}

QImage ToolbarButtonImage(int index, qreal dpr) {
    const std::vector<art::ToolbarImage> images = ToolbarImages();
    // A kept image of the single button saves laying out the strip; a null one falls through to
    // cutting it from there.
    if (index >= 0 && index < static_cast<int>(images.size()))
        if (QImage kept = art::KeptToolbarButton(images[index], dpr); !kept.isNull()) return kept;
    return art::ToolbarButton(ToolbarStrip(dpr), index);
}

}  // namespace tonalis
