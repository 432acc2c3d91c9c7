// The constant exports of a plug-in, defined once from a description of the engine, so that a
// plug-in's source holds only its constants and its recipe.
#pragma once

#include "contract.h"

#include <cstdint>

// Shared by every shipped plug-in: the program's home page and the two plug-in authors.
#define ZEMBRAX_HOME_PAGE "http://www.zembrax.test/"
// A string literal, as ZEMBRAX_ENGINE_CONSTANTS asks of its arguments: as the author argument it
// lands directly in the return statement of Autor. The caller then gets a pointer to static
// storage, which stays valid while the module is loaded and must not be freed.
#define ZEMBRAX_AUTHOR_1 "Zespół Zembrax"
// Kept bare, without parentheses, so that it can stand alone as an argument or be written next to
// another literal. The Polish letters make its length in bytes depend on the compiler's execution
// character set, so code that measures this text must not count one byte for each letter.
#define ZEMBRAX_AUTHOR_2 "Kącik wtyczek Zembrax"
// Must stay a literal: ZEMBRAX_ABOUT_C joins it to the text before it by writing the two side by
// side, which does not compile with a const char pointer. A change here reaches a plug-in using
// form C only when that plug-in is compiled again.
#define ZEMBRAX_AUTHOR_2_MAIL "wtyczki@zembrax.test"

// The three forms of the About note; lines are separated by a carriage return.
#define ZEMBRAX_ABOUT_FORUM "\rW razie problemów pisz na forum"
// Literals written side by side become one at compile time: label, home page, forum note. The
// forum note brings its own leading \r, so the result is two lines, with the address ending the
// first. A second separator added here would put an empty line between them.
#define ZEMBRAX_ABOUT_A "Strona www :  " ZEMBRAX_HOME_PAGE ZEMBRAX_ABOUT_FORUM
// Built like form A; only the label differs, and the two blanks after the colon belong to the text
// in both. About returns the chosen form unchanged, with nothing added at run time, so any change
// of spacing or wording here is visible in the note as it stands.
#define ZEMBRAX_ABOUT_B "Strona www programu:  " ZEMBRAX_HOME_PAGE ZEMBRAX_ABOUT_FORUM
// The one form without the home page and without a carriage return, so it is a single line. The
// blank that ends the first literal is what keeps "na" apart from the mail address, because
// joining literals puts nothing between them.
#define ZEMBRAX_ABOUT_C "W razie problemów z wtyczką pisz na " ZEMBRAX_AUTHOR_2_MAIL

// Defines EngineName, SearchURL, EngineURL, LoginURL, RegisterURL, Autor, Wersja, About,
// SearchMethod and Params. Every argument is a string literal ("" for an absent value).
#define ZEMBRAX_ENGINE_CONSTANTS(name, searchUrl, engineUrl, loginUrl, registerUrl, author,        \
                                 version, about)                                                   \
    ZEMBRAX_EXPORT const char *EngineName(void)                                                    \
    {                                                                                              \
        return name;                                                                               \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *SearchURL(void)                                                     \
    {                                                                                              \
        return searchUrl;                                                                          \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *EngineURL(void)                                                     \
    {                                                                                              \
        return engineUrl;                                                                          \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *LoginURL(void)                                                      \
    {                                                                                              \
        return loginUrl;                                                                           \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *RegisterURL(void)                                                   \
    {                                                                                              \
        return registerUrl;                                                                        \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *Autor(void)                                                         \
    {                                                                                              \
        return author;                                                                             \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *Wersja(void)                                                        \
    {                                                                                              \
        return version;                                                                            \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *About(void)                                                         \
    {                                                                                              \
        return about;                                                                              \
    }                                                                                              \
    ZEMBRAX_EXPORT int32_t SearchMethod(void)                                                      \
    {                                                                                              \
        return 1;                                                                                  \
    }                                                                                              \
    ZEMBRAX_EXPORT const char *Params(void)                                                        \
    {                                                                                              \
        return "";                                                                                 \
    }
