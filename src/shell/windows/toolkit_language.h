// The toolkit's own texts (the Yes and No of its question boxes, the buttons of its standard
// dialogs) in the game's language, from the translations installed with Qt.
#pragma once

namespace hk {

// Installs Qt's Japanese translations into the running application; false when they are not
// installed on this machine (the toolkit then speaks English).
bool LoadToolkitTranslations();

}  // namespace hk
