// Level manager tests (arrive with the implementation).
