// A disk that fills up, for one process: the file size limit (RLIMIT_FSIZE) while the object
// lives. With SIGXFSZ ignored, a write past the limit fails with EFBIG, as one on a full disk
// fails with ENOSPC.
#pragma once

#include <sys/resource.h>

namespace zembrax::testing {

class SizeLimit final
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limited{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    SizeLimit(const SizeLimit &) = delete;
    SizeLimit &operator=(const SizeLimit &) = delete;

private:
    rlimit m_previous{};
};

} // namespace zembrax::testing
