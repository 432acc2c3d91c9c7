// What the maker's server shows before anyone puts a notice of their own in the data folder: a
// notice page in the maker's Windows-1250 and the two images it refers to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zembrax::standin {

// The notice ("htmlinfo.nfo"): HTML in Windows-1250 with CR LF line ends, whose images are
// "media/logo.png" and "media/nowosci.png" relative to the web site.
[[nodiscard]] std::string defaultNotice();

// The PNG bytes of a built-in image of the web site, by its path there ("media/logo.png");
// nullopt for any other path.
[[nodiscard]] std::optional<std::string_view> defaultWebImage(std::string_view path);

} // namespace zembrax::standin
