"""Subcommands of the rivo command, one module each (see rivo.cli)."""
