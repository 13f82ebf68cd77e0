# Empty compiler generated dependencies file for webservices_bench.
# This may be replaced when dependencies are built.
