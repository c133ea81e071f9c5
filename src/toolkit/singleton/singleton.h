#pragma once

/// The base of a plain class with one instance, made on first use and kept for the run.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static T instance;
        return &instance;
    }
};
