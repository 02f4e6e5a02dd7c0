#pragma once

#include <chrono>

// The blocking wait while the quotient's boxes are pointed out; tests skip it.
class Pause
{
public:
    virtual ~Pause() = default;
    virtual void attendre(std::chrono::milliseconds duree) = 0;
};
