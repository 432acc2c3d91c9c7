// The notice's page as the notice window gets it. Qt's rich-text reader takes a time that grows
// with the square of the pictures in a paragraph (5000 hold the window for seconds, and a notice
// may be 8 MiB), a notice comes from whoever is on its path, and only the first
// NoticeImages::kMaxPictures pictures below "media/" are fetched. So the page keeps the image
// elements of those and of nothing else: each other one is renamed to an element that shows
// nothing ("meta"), its attributes as they were.
//
// Finding them follows Qt's reader where it decides where a tag begins and what it is called
// (blanks after "<", a quoted name, character references, letter case), so that no element it
// would take for a picture is missed however the page spells it. Only the letters of a name are
// replaced, never a "<", ">" or quote, so that the page reads as before around it and no new tag
// can form; a "<img" that Qt reads as no tag (in a comment, in a quoted value) may be renamed too.
#pragma once

#include <QString>

namespace zembrax {

[[nodiscard]] QString withFetchedPicturesOnly(const QString &html);

} // namespace zembrax
