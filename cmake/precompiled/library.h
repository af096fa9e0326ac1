// What the libraries' files read most, compiled once per group of targets of the same flags
// (corvalith_precompile in cmake/Corvalith.cmake): the STL, and wx where the target sees it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// wxBase for the folders that read wx's strings and XML; the windows' headers only where the
// GTK headers behind them are on the path too (corvalith_wx).
#if __has_include(<wx/setup.h>)
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/xml/xml.h>
#if __has_include(<gtk/gtk.h>)
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>
#endif
#endif
