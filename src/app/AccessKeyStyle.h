#pragma once

// Access-key underlines only while Alt is held, in every window of the
// program: an underlined letter on an answer button reads as another
// letter. The keys themselves work as before; only the drawing waits.
// The same style gives Qt's toolbar overflow arrows without the image
// plugins' guessing, and keeps the toolbar's frame off Qt's painting threads.

class QApplication;

namespace tonalis {

// Puts the program's style over the application's current one. Call once
// after QApplication exists.
void InstallAccessKeyStyle(QApplication& app);

}  // namespace tonalis
