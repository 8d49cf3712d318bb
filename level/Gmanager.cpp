// Level manager implementation (engine-dependent parts arrive with the engine headers).
