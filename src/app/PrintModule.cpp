/*
 * Looks for the print module on each call and passes the caller's render function and context
 * through its entry unchanged; when no entry is found, the user gets a message instead.
 */
#include "app/PrintModule.h"

#include <filesystem>
#include <system_error>

#include "settings/LazyLibrary.h"
#include "settings/Messages.h"
#include "settings/Translate.h"
#include "sound/SoundModule.h"

namespace tonalis {

std::vector<std::string> PrintModuleCandidates() { return ModuleCandidates(kPrintModuleName); }

void PrintPages(const std::vector<std::string>& candidates, QWidget* owner, RenderPagesFunction render, void* context,
                Messages& prompts) {
    // The module stays loaded once in: the print dialog's plugins go with it.
    PrintPagesFunction print = nullptr;
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        if (void* library = LoadLibraryNow(path.c_str())) BindSymbol(library, kPrintModuleEntry, print);
        // A loaded library is not enough: the search ends only once `print` is set.
        if (print) break;
    }
    if (!print) {
        prompts.message(TrLatin1("Messages", "Printing is not available: the print module could not be loaded."),
                        MessageIcon::Stop, MessageButtons::Ok);
        return;
    }
    // The result is dropped, so a cancelled print dialog and a finished print look alike to the
    // caller.
    print(owner, render, context);
}

}  // namespace tonalis
