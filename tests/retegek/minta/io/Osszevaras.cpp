// The waits built on atomic waiting are refused in the core and above it alike; the mutex and
// the condition variable are the core's to use.
#include <condition_variable>
#include <latch> // elvart: varakozas
#include <mutex>
#include <semaphore> // elvart: varakozas
