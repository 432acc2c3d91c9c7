/* A shared library that exports nothing a plug-in must. */
int zembrax_unrelated_function(void)
{
    return 42;
}
