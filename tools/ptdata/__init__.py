"""The program's data tools: the generators of the data folder and the facts header, and the
readers of the facts tables under content/. Run a tool as `python3 -m ptdata.<module>` with
tools/ on PYTHONPATH (the build and the tests set it). Standard library only."""
