// The URL catcher's meta-object is built here, once for every test that uses it.
#include "gui/url_catcher.h"
