// Built against one layer alone, to show which headers that layer may reach.
#include DUNMERE_PROBE_HEADER
