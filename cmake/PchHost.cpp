// Carries the precompiled header that the area libraries reuse.
