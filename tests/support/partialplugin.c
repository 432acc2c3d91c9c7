/* A shared library with some of a plug-in's exports: About and Wersja, then nothing. */
const char *About(void)
{
    return "Only part of a plug-in";
}

const char *Wersja(void)
{
    return "0.1";
}
