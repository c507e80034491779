"""The builders of the facts tables under content/ from the Debian data packages."""
