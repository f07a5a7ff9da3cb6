// A source of the probe tree for the check of compiled sources.
