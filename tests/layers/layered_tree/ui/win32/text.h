// The lowest ui/ folder, included by the others.
