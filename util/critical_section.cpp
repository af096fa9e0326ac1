#include "util/critical_section.h"

namespace {

constexpr long kNotInitialised = 0;
constexpr long kInitialising = 1;

// A short delay without sleeping while another thread initialises the mutex.
void SpinBriefly() {
    for (int i = 0; i < 20; ++i) {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_t scratch;
        pthread_mutex_init(&scratch, &attr);
        pthread_mutex_destroy(&scratch);
        pthread_mutexattr_destroy(&attr);
    }
}

}  // namespace

TvCriticalSection::TvCriticalSection(long volatile* initWord) {
    if (initWord == nullptr) return;
    if (Call3(kNotInitialised, kInitialising, initWord)) {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&m_mutex, &attr);
        pthread_mutexattr_destroy(&attr);
        Call1(initWord);
        return;
    }
    while (Call3(kInitialising, kInitialising, initWord)) SpinBriefly();
}

void TvCriticalSection::Enter() { pthread_mutex_lock(&m_mutex); }

void TvCriticalSection::Leave() { pthread_mutex_unlock(&m_mutex); }

bool TvCriticalSection::Call3(long oldValue, long newValue, long volatile* word) {
    return __atomic_compare_exchange_n(word, &oldValue, newValue, false, __ATOMIC_SEQ_CST,
                                       __ATOMIC_SEQ_CST);
}

long TvCriticalSection::Call1(long volatile* word) {
    return __atomic_add_fetch(word, 1, __ATOMIC_SEQ_CST);
}

TvCriticalSectionLocker::TvCriticalSectionLocker(TvCriticalSection& section)
    : m_pSection(&section) {
    m_pSection->Enter();
}

TvCriticalSectionLocker::~TvCriticalSectionLocker() { m_pSection->Leave(); }
